#pragma once

#include "game/hazards/blast_effects.h"

namespace crumple {

/// Something that vanishes in a blast. It keeps its effect for the next time, and takes it along when it is destroyed.
class Explosive : public Component {
public:
    static void describe(Schema<Explosive>& schema);
    void playEffect();

protected:
    explicit Explosive(Jolt jolt) : jolt(jolt) {}
    virtual Vec2 blastOffset() const { return {}; }

private:
    void onDestroyed() override;

    Jolt jolt;
    Ref<BlastEffect> effect;
};

/// A rocket's warhead: only a body part sets it off.
class RocketScript final : public Explosive {
public:
    RocketScript() : Explosive(Jolt::light) {}

private:
    void onTriggerEnter(Collider& other) override;
};

/// A cannon ball's charge: a body part, a vehicle or a platform sets it off.
class CanonScript final : public Explosive {
public:
    CanonScript() : Explosive(Jolt::light) {}

private:
    void onTriggerEnter(Collider& other) override;
};

/// Blows up when something hits it hard enough. No reset brings it back.
class Breakable : public Explosive {
public:
    static void describe(Schema<Breakable>& schema);
    Breakable() : Explosive(Jolt::heavy) {}

private:
    void onCollisionEnter(const Collision& hit) override;

    float breakForce = 0;  ///< Relative speed above which a hit sets it off.
};

/// A wall that bursts without pushing anything.
class TNTWallScript final : public Breakable {};

/// A crate whose blast throws what is around it.
class TNTScript final : public Breakable {
public:
    static void describe(Schema<TNTScript>& schema);

private:
    Vec2 blastOffset() const override;

    bool TNTWall = false;  ///< It is the foot of something tall, so the blast comes from higher up.
};

}  // namespace crumple
