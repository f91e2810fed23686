#pragma once

#include "engine/scene/call.h"
#include "engine/scene/object.h"
#include "game/hazards/traps/trap.h"

namespace crumple {

/// A weapon that points its right axis at the figure's head, and fires when a body part enters its trigger.
class Launcher : public Trap {
public:
    static void describe(Schema<Launcher>& schema);

    /// Forgets a pending shot, and looks for the head again.
    void _Start();

protected:
    /// The end of arming.
    virtual void load() {}
    virtual bool isSpent() const { return false; }
    /// Each frame while `isShoot` is set.
    virtual void shoot() = 0;
    void showShot();

    Ref<Object> WeaponTip;
    bool isShoot = false;
    bool HitPlayer = false;  ///< A body part has entered the zone, and none has left it since.

private:
    void onEnabled() override { restartRoutine(arming, StartTarget()); }
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Routine StartTarget();
    void aim();

    bool inMap = false;  ///< Part of the map, so it lies still until the launch; a prop takes aim before.
    Sound shotSound;
    Calls onShot;
    Ref<Object> Target;
    Ref<Task> arming;
};

/// Re-aims the launchers at and beneath its object, a moment after each spawn.
class LauncherHolder : public Trap {
public:
    static void describe(Schema<LauncherHolder>& schema);
    void _Start() { restartRoutine(waiting, RetargetOBJ()); }

private:
    void restart() override { _Start(); }
    Routine RetargetOBJ();
    virtual void reaim() = 0;

    Ref<Task> waiting;
};

/// The holder for one kind of launcher.
template <class Kind>
class HolderOf : public LauncherHolder {
private:
    void reaim() override {
        for (Launcher* launcher : object().template findAllInChildren<Kind>()) launcher->_Start();
    }
};

}  // namespace crumple
