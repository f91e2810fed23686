/*
 * Runs coroutines as tasks, and delayed calls, against the world's clock. A task runs at once up
 * to its first wait, and is then resumed by runFrame, or by resumeAll if it waits for the end of a
 * frame or a physics step. Stopping or cancelling only marks an entry, so it can be done while the
 * lists are being walked; sweep erases marked entries and must not run during a walk.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace crumple {
namespace {

Pace paceOf(const Wait& wait) {
    return wait.kind == Wait::Kind::realTime ? Pace::real : Pace::scaled;
}

}  // namespace

Task& Scheduler::start(Component& owner, Routine routine) {
    const Routine::Handle handle = routine.handle_;
    Task& task = *tasks_.emplace_back(new Task(owner, std::move(routine)));
    handle.promise().suspension = &task.suspension_;
    task.suspension_.resumeAt = handle;
    resume(task);
    return task;
}

void Scheduler::stopAll(const Component& owner) {
    for (const auto& task : tasks_) {
        if (task->owner_ == &owner) task->stop();
    }
}

void Scheduler::callLater(Component& target, const Action& action, float seconds) {
    // Only the address of the action is kept, so the action must outlive the call.
    calls_.push_back({target, &action, time_.now() + seconds, time_.frame()});
}

void Scheduler::cancelCalls(const Component& target, const Action& action) {
    for (DelayedCall& call : calls_) {
        if (call.target.get() == &target && call.action == &action) call.target = nullptr;
    }
}

void Scheduler::runFrame() {
    // The count is taken first, so routines started during this pass are left for a later one, and
    // indices stay valid when tasks_ grows.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        if (isDue(*tasks_[i])) resume(*tasks_[i]);
    }
    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
        // Copied, because the action may call callLater and make calls_ reallocate. The entry's
        // target is cleared before the action runs, so the call cannot run twice.
        const DelayedCall call = calls_[i];
        if (!call.target || call.madeInFrame == time_.frame() || !hasPassed(call.dueAt, Pace::scaled)) continue;
        calls_[i].target = nullptr;
        if (!call.target->destroyed()) call.action->run(*call.target, {});
    }
}

void Scheduler::resumeAll(Wait::Kind moment) {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        if (tasks_[i]->running() && tasks_[i]->suspension_.wait.kind == moment) resume(*tasks_[i]);
    }
}

void Scheduler::sweep() {
    std::erase_if(tasks_, [](const auto& task) { return !task->running(); });
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.target; });
}

std::size_t Scheduler::routineCount() const {
    return std::ranges::count_if(tasks_, [](const auto& task) { return task->running(); });
}

void Scheduler::resume(Task& task) {
    Routine::Handle& next = task.suspension_.resumeAt;
    // Entering and leaving an awaited routine changes `next`; only a real wait leaves it as it was.
    for (Routine::Handle current; next && next != current;) {
        // When outer awaits inner, next becomes inner and the loop goes on; when inner finishes,
        // next becomes its caller, outer. The outermost has no caller, so its end leaves next
        // empty and stops the task.
        current = next;
        current.resume();
        if (current.done()) next = current.promise().caller;
    }
    if (!next) task.stop();
    const Wait& wait = task.suspension_.wait;
    task.dueAt_ = time_.now(paceOf(wait)) + wait.seconds;
    task.suspendedInFrame_ = time_.frame();
}

bool Scheduler::isDue(const Task& task) const {
    // Even a wait of 0 seconds lasts until the next frame.
    if (!task.running() || task.suspendedInFrame_ == time_.frame()) return false;
    switch (const Wait& wait = task.suspension_.wait; wait.kind) {
        case Wait::Kind::scaledTime:
        case Wait::Kind::realTime: return hasPassed(task.dueAt_, paceOf(wait));
        case Wait::Kind::frame: return true;
        case Wait::Kind::condition: return wait.test(wait.subject);
        default: return false;
    }
}

bool Scheduler::hasPassed(double moment, Pace pace) const {
    // Sixty frames make a second, whichever way their sum was rounded.
    constexpr double kRounding = 1e-6;
    // With now at 0.9999999 and the moment at 1, the sum is 1.0000009 and the moment has passed.
    return time_.now(pace) + kRounding >= moment;
}

}  // namespace crumple
