/*
 * Moves a component through its life: created, enabled, started, disabled, removed. Changes to the
 * enabled and removed flags go through `syncRunning`, which compares what should be with
 * `running_` and calls the hooks only on a difference. Seats in the world's phases are held only
 * while it runs, and the first ones are taken in `startIfDue`.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"

namespace crumple {

void Component::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) syncRunning();
}

void Component::destroy() {
    if (destroyed()) return;
    // Set before `syncRunning`, which then finds that the component should not run and cannot
    // create it any more.
    removed_ = true;
    stopRoutines();
    syncRunning();
    world().doomedComponents_.emplace_back(this);
}

bool Component::destroyed() const {
    return removed_ || object_->destroyed();
}

Ref<Task> Component::startRoutine(Routine routine) {
    if (!object_->active() || removed_) {
        logWarning("{} cannot start a routine: '{}' is not active", type_->name(), object_->name());
        return {};
    }
    // Set before the routine starts, because it runs at once and may itself call `stopRoutines`,
    // which does nothing without this flag.
    mayHaveRoutines_ = true;
    return world().scheduler_.start(*this, std::move(routine));
}

void Component::restartRoutine(Ref<Task>& task, Routine routine) {
    if (task) task->stop();
    task = startRoutine(std::move(routine));
}

void Component::stopRoutines() {
    if (std::exchange(mayHaveRoutines_, false)) world().scheduler_.stopAll(*this);
}

void Component::callLater(std::string_view action, float seconds) {
    world().scheduler_.callLater(*this, type_->action(action), seconds);
}

void Component::cancelCalls(std::string_view action) {
    world().scheduler_.cancelCalls(*this, type_->action(action));
}

void Component::create() {
    if (created_ || removed_ || !object_->active()) return;
    created_ = true;
    onCreated();
}

void Component::syncRunning() {
    create();
    // Worked out after `create`, since `onCreated` may have changed `enabled_`.
    const bool shouldRun = enabled_ && !removed_ && object_->active();
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    if (!shouldRun) {
        for (auto& seat : seats_) seat.leave();
        onDisabled();
        return;
    }
    if (started_) {
        joinPhases();
    } else {
        world().pendingStarts_.emplace_back(this);
    }
    onEnabled();
}

void Component::startIfDue() {
    // Enabled, disabled and enabled again before its start, a component is queued twice; the
    // second entry finds `started_` set and does nothing.
    if (started_ || !running_) return;
    started_ = true;
    // Comes before `start`, so that if `start` disables the component, the seats are already there
    // to be left.
    joinPhases();
    start();
}

void Component::joinPhases() {
    for (int phase = 0; phase < kPhases; ++phase) {
        if (!idle_[phase]) world().phases_[phase].join(*this, seats_[phase]);
    }
}

void Component::wakeForUpdates() {
    if (running_ && started_ && !idle_[kUpdate] && !seats_[kUpdate].seated())
        world().phases_[kUpdate].join(*this, seats_[kUpdate]);
}

void Component::leave(Phase phase) {
    idle_[phase] = true;
    seats_[phase].leave();
}

}  // namespace crumple
