/*
 * Shares new touches among the enabled gestures, then lets each gesture follow its own copies of
 * them from frame to frame. A touch is offered first to gestures bound to the object beneath it,
 * then to unbound ones. Recognisers answer through `report`, which runs a handler that may destroy
 * the gesture, so code that goes on afterwards checks a `Ref` to itself first.
 */
#include "engine/input/gesture.h"

#include "engine/input/physics_raycaster.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/widgets.h"

namespace crumple {
namespace {

Roster<Gesture>& listening() {
    return world().roster<Gesture>();
}

}  // namespace

void Gesture::bind(Object& target) {
    target_ = target;
    bound_ = true;
}

void Gesture::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) return;
    // Unlike `cancel`, this drops a begun gesture without telling its handler.
    reset();
    enabled ? listening().join(*this, seat_) : seat_.leave();
}

void Gesture::cancel() {
    if (active()) {
        report(State::cancelled);
    } else {
        reset();
    }
}

Object* Gesture::target() const {
    return target_.get();
}

bool Gesture::lifted() const {
    // Also true when no touches are held.
    return std::ranges::all_of(touches_, &Touch::ended);
}

bool Gesture::movedBeyond(float threshold) const {
    // At a canvas scale of 2, a threshold of 10 is passed only beyond 20 pixels, measured straight
    // from the start, so a finger that comes back no longer counts.
    const float pixels = threshold * Canvas::scale();
    return std::ranges::any_of(touches_,
                               [&](const Touch& touch) { return distance(touch.start, touch.position) > pixels; });
}

bool Gesture::report(State state) {
    const Ref<Gesture> self = this;
    state_ = state;
    // A copy, since the handler may destroy the original.
    if (const auto handler = onUpdate) handler();
    if (!self) return false;

    // A finished gesture returns to `waiting` here, after its handler has seen the final state.
    if (!active()) reset();
    if (state_ == State::began) dropRivals();
    // Cancelling rivals runs their handlers, which may destroy this gesture too.
    return self && active();
}

void Gesture::carryOn(bool last) {
    // The first frame reports both `began` and `executing`. A false result stops at once, as the
    // gesture may be gone.
    if (!active() && !report(State::began)) return;
    if (report(State::executing) && last) report(State::ended);
}

void Gesture::followTouches() {
    // Drops touches that input no longer lists, so the lookups below cannot return null.
    std::erase_if(touches_, [](const Touch& touch) { return !input().findTouch(touch.id); });
    if (touches_.empty()) return;

    Vec2 sum;
    for (Touch& touch : touches_) {
        touch = *input().findTouch(touch.id);
        sum += touch.position;
    }
    focus_ = sum / static_cast<float>(touches_.size());
    // `bound_` tells a target that has been destroyed from one that was never set.
    if (std::ranges::any_of(touches_, &Touch::cancelled) || (bound_ && !target_)) return cancel();
    recognise();
}

void Gesture::dropRivals() {
    const auto isOwn = [this](const Touch& touch) { return std::ranges::count(touches_, touch.id, &Touch::id) > 0; };
    listening().forEach([&, self = Ref<Gesture>(this)](Gesture& other) {
        if (!self || &other == this || sharesTouches || other.sharesTouches) return;
        if (std::ranges::any_of(other.touches_, isOwn)) other.cancel();
    });
}

void Gesture::reset() {
    state_ = State::waiting;
    touches_.clear();
}

void Gestures::update() {
    for (const Touch& touch : input().touches()) {
        // Offered before the gestures follow their touches, so a touch can be recognised in the
        // frame it begins.
        if (touch.began && !widgets().took(touch)) offer(touch);
    }
    listening().forEach([](Gesture& gesture) { gesture.followTouches(); });

    if (input().wheel() != 0 && !hitTest(input().pointer())) {
        listening().forEach([](Gesture& gesture) { gesture.onWheel(input().wheel()); });
    }
}

std::vector<Object*> Gestures::tapTargets() {
    std::vector<Object*> targets;
    listening().forEach([&](const Gesture& gesture) {
        Object* target = gesture.target();
        if (!gesture.lasts() && target && target->active() && std::ranges::count(targets, target) == 0)
            targets.push_back(target);
    });
    return targets;
}

void Gestures::offer(const Touch& touch) {
    const auto give = [&](Gesture& gesture) {
        // Ended touches take no place: a one-finger gesture whose finger lifts this frame can
        // still accept a new one.
        const auto down = std::ranges::count_if(gesture.touches_, [](const Touch& held) { return !held.ended; });
        if (down < gesture.mostTouches()) gesture.touches_.push_back(touch);
    };

    bool reserved = false;
    if (const Object* target = targetAt(touch.start)) {
        listening().forEach([&](Gesture& gesture) {
            if (gesture.target() != target) return;
            give(gesture);
            reserved |= gesture.lasts() && !gesture.sharesTouches;
        });
    }
    listening().forEach([&](Gesture& gesture) {
        // A reserved touch still reaches unbound gestures that do not last.
        if (!gesture.bound_ && !(reserved && gesture.lasts())) give(gesture);
    });
}

Object* Gestures::targetAt(Vec2 screenPoint) {
    for (Object* hit : PhysicsRaycaster::objectsAt(screenPoint)) {
        // Climbs from the object hit to its nearest ancestor with a gesture; if there is none, the
        // next hit is tried.
        for (Object* object = hit; object; object = object->parent()) {
            bool wanted = false;
            listening().forEach([&](const Gesture& gesture) { wanted |= gesture.target() == object; });
            if (wanted) return object;
        }
    }
    return nullptr;
}

}  // namespace crumple
