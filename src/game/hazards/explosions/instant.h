#pragma once

#include "game/hazards/explosions/explosion.h"

namespace crumple {

/// One blast, at once.
class SingleExplosion : public UniversalExplosion {
public:
    static void describe(Schema<SingleExplosion>& schema);
    void Activate() override;

protected:
    virtual void Explosion() { release(explosion); }

    ExplosionWave explosion{2.5f, 30};

private:
    void onDisabled() override;

    bool onDisable = false;
};

/// One blast that also lifts whatever it moves.
class UpliftExplosion final : public SingleExplosion {
public:
    static void describe(Schema<UpliftExplosion>& schema);
    UpliftExplosion() { explosion = {2, 25}; }

private:
    void Explosion() override;

    float upliftModifier = 1;
};

}  // namespace crumple
