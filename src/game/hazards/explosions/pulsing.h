#pragma once

#include "game/hazards/explosions/explosion.h"

namespace crumple {

/// The same blast again and again, for ever or for a while.
class PulsingExplosion final : public UniversalExplosion {
public:
    static void describe(Schema<PulsingExplosion>& schema);

    void Activate() override;
    /// Only starts the wait for the next pulse again.
    void Reset(bool deactivate) override;

private:
    void UpdateCalculations() override;
    void Finish() override { Reset(false); }
    void Explosion();
    void stopPulsing();

    float frequency = 1;  ///< Seconds between pulses.
    float duration = 0;   ///< Setting it off again does not start this afresh.
    bool loopForever = true;
    ExplosionWave explosion{4, 30};

    bool calculate = false;
    float timeSinceExplosionOccoured = 0;
    float frequencyCounter = 0;
};

}  // namespace crumple
