#pragma once

#include "engine/scene/template.h"
#include "game/hazards/traps/launcher.h"

namespace crumple {

class Body;

/// A launcher with a few ready copies of its shot. With all of them out, a shot is lost; a new figure calls them back.
class Artillery : public Launcher {
public:
    static void describe(Schema<Artillery>& schema);

protected:
    /// `noseAngle` is where the shot's nose points while it is not rotated.
    Artillery(int copies, float noseAngle) : MaxBulletIn1Time(copies), noseAngle(noseAngle) {}

private:
    void onDestroyed() override { destroyAll(bullets); }
    void restart() override;
    void load() override;
    void shoot() override;
    Object* GetBulletPooling() const { return firstInactive(bullets); }

    Template bullet;
    int MaxBulletIn1Time;
    float noseAngle;
    Shots bullets;
};

/// Fires homing rockets.
class RocketPropControl final : public Artillery {
public:
    RocketPropControl() : Artillery(3, 90) {}
};

/// Fires balls in a straight line.
class CanonPropControl final : public Artillery {
public:
    CanonPropControl() : Artillery(5, 0) {}
};

class Retarget final : public HolderOf<RocketPropControl> {};
class RetargetCanon final : public HolderOf<CanonPropControl> {};

/// Steers a rocket, nose up, towards the head. Both speeds are per second of frame time, so slow motion slows it twice.
class RocketMove final : public Component {
public:
    static void describe(Schema<RocketMove>& schema);

private:
    void onEnabled() override;
    void update() override;

    Ref<Object> Target;
    float MoveSpeed = 600;
    float RotateSpeed = 3500;
    Ref<Body> rb;
};

/// Moves a cannon ball along its right axis.
class CanonMove final : public Component {
public:
    static void describe(Schema<CanonMove>& schema);

private:
    void update() override;

    float BulletSpeed = 50;
};

}  // namespace crumple
