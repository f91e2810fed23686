#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/base/roster.h"
#include "engine/input/input.h"

namespace crumple {

class Object;

/// Base of the recognisers of what fingers do in the world; touches that begin on a widget are not theirs. Keep one as
/// a member: it listens from `setEnabled(true)` until it is disabled or destroyed, which its own handler may do.
class Gesture : public Referable {
public:
    enum class State { waiting, began, executing, ended, cancelled };

    /// Called for every state but `waiting`.
    std::function<void()> onUpdate;
    /// A gesture that begins takes its touches from all others, unless either of the two shares.
    bool sharesTouches = false;

    /// From now on it takes only touches that begin on that object, or on one below it that has no gesture of its own,
    /// as the camera's PhysicsRaycaster finds them. Gestures that are bound to nothing cannot drag these touches.
    void bind(Object& target);
    void setEnabled(bool enabled);
    /// Lets go of its touches. If it had begun it reports `cancelled`.
    void cancel();

    State state() const { return state_; }
    bool active() const { return state_ == State::began || state_ == State::executing; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// The middle of its touches, in screen pixels.
    Vec2 focus() const { return focus_; }

protected:
    /// As they are in this frame, including those that end in it.
    std::span<const Touch> touches() const { return touches_; }
    Object* target() const;
    /// Whether every finger has been lifted.
    bool lifted() const;
    /// Whether a finger has strayed further from where it landed than a distance in canvas units.
    bool movedBeyond(float threshold) const;
    void setFocus(Vec2 focus) { focus_ = focus; }

    /// Tells the handler. False if the gesture is over, by that state or by the handler's doing: it may no longer
    /// exist.
    bool report(State state);
    /// Reports one frame of a gesture that lasts: `began` if it had not, `executing`, and `ended` if that was the last.
    void carryOn(bool last);

private:
    friend class Gestures;

    /// Every frame in which it has touches.
    virtual void recognise() = 0;
    virtual void onWheel(float /*notches*/) {}
    virtual int mostTouches() const { return 1; }
    /// False for a gesture that is over as soon as it is recognised.
    virtual bool lasts() const { return true; }

    void followTouches();
    void dropRivals();
    void reset();

    std::vector<Touch> touches_;
    Ref<Object> target_;
    bool bound_ = false;
    bool enabled_ = false;
    State state_ = State::waiting;
    Vec2 focus_;
    Roster<Gesture>::Seat seat_;
};

/// Shares out each frame's touches among the enabled gestures.
class Gestures {
public:
    static void update();
    /// The active objects that a running tap is bound to: what a finger can tap in the world.
    static std::vector<Object*> tapTargets();

private:
    static void offer(const Touch& touch);
    static Object* targetAt(Vec2 screenPoint);
};

}  // namespace crumple
