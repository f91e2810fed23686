#pragma once

#include <array>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/base/roster.h"
#include "engine/scene/routine.h"

namespace crumple {

class Collider;
class ComponentType;
class Object;
class Task;
struct Collision;
template <class T>
class Schema;

/// A piece of behaviour on an object. A component declares its fields and actions in
/// `static void describe(Schema<T>&)` and is registered by `CRUMPLE_COMPONENT(T)` in its source file. Its constructor
/// only sets defaults: the fields, the object and the world are there from `onCreated` on.
class Component : public Referable {
public:
    Object& object() const { return *object_; }
    const ComponentType& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object.
    bool running() const { return running_; }

    /// Takes this component off its object: it stops now and its references go empty at the end of the frame.
    void destroy();
    bool destroyed() const;

    /// Runs the routine at once up to its first wait. It survives this component being disabled, and ends when the
    /// object is deactivated or destroyed. An inactive object starts none.
    Ref<Task> startRoutine(Routine routine);
    /// Stops the routine that `task` holds, if any, and starts this one in its place.
    void restartRoutine(Ref<Task>& task, Routine routine);
    void stopRoutines();

    /// Tells it that code outside it, such as an animation, has written one of its declared fields.
    void fieldsChanged() { onFieldsChanged(); }

    /// Calls a declared action after scaled seconds, even if the object has been deactivated meanwhile.
    void callLater(std::string_view action, float seconds);
    void cancelCalls(std::string_view action);

    /// What the contact handlers below answer. A component that does not override one is not told of that again.
    enum Contact : std::uint8_t {
        kCollisionEnter,
        kCollisionStay,
        kCollisionExit,
        kTriggerEnter,
        kTriggerStay,
        kTriggerExit
    };
    /// Whether its handler for the contact has shown that it does nothing.
    bool deafTo(Contact contact) const { return (deaf_ >> contact & 1) != 0; }

    // Contacts reach disabled components too.
    virtual void onCollisionEnter(const Collision&) { deafen(kCollisionEnter); }
    virtual void onCollisionStay(const Collision&) { deafen(kCollisionStay); }
    virtual void onCollisionExit(const Collision&) { deafen(kCollisionExit); }
    virtual void onTriggerEnter(Collider& /*other*/) { deafen(kTriggerEnter); }
    virtual void onTriggerStay(Collider& /*other*/) { deafen(kTriggerStay); }
    virtual void onTriggerExit(Collider& /*other*/) { deafen(kTriggerExit); }

protected:
    /// Its object, active or not, has come into the world or moved to another place in the tree. Parents hear first,
    /// and all of them before anything is created. It is for layout: it must not change the tree.
    virtual void onPlaced() {}
    /// The first time the object is active, even if this component is disabled. Everything that becomes active together
    /// is created, parents first, before any of it is enabled.
    virtual void onCreated() {}
    virtual void onEnabled() {}
    /// Once, before this component's first frame.
    virtual void start() {}
    virtual void onDisabled() {}
    /// The object has become inactive. Comes before `onDisabled`, and also to a component that was disabled already.
    virtual void onDeactivated() {}
    /// At the end of the frame, if it was ever created.
    virtual void onDestroyed() {}
    /// The app has left the screen (true) or come back.
    virtual void onBackground(bool /*away*/) {}
    virtual void onFieldsChanged() {}
    /// Game code has moved, turned, scaled or re-layered its object or one above it, or given it a new place in the
    /// tree. Only while the object is watched: see `Object::watchMoves`.
    virtual void onMoved() {}

    /// For one that has nothing to do each frame until something wakes it, as a button at rest: it leaves the
    /// per-frame update, where it then costs nothing, until `wakeForUpdates` or until it is enabled again.
    void restFromUpdates() { seats_[kUpdate].leave(); }
    /// Back into the per-frame update from its next pass, if it is running and was resting.
    void wakeForUpdates();

private:
    friend class Object;
    friend class World;

    enum Phase { kPhysicsUpdate, kUpdate, kLateUpdate, kPhases };

    // A component that does not override one of these drops out of that phase on its first call, and costs nothing
    // more.
    /// Before each physics step.
    virtual void physicsUpdate() { leave(kPhysicsUpdate); }
    virtual void update() { leave(kUpdate); }
    /// After routines and animation.
    virtual void lateUpdate() { leave(kLateUpdate); }

    void deafen(Contact contact) { deaf_ |= static_cast<std::uint8_t>(1 << contact); }
    void create();
    void syncRunning();
    void startIfDue();
    void joinPhases();
    void leave(Phase phase);

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::array<Roster<Component>::Seat, kPhases> seats_;
    std::array<bool, kPhases> idle_{};
    std::uint8_t deaf_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool removed_ = false;
    bool mayHaveRoutines_ = false;
};

}  // namespace crumple
