/*
 * Repeats one wave on a clock. Activate fires at once and starts the clock; each pulse ends in the
 * overridden Finish, which only zeroes the counter, so the pulsing goes on until stopPulsing
 * applies the real ending.
 */
#include "game/hazards/explosions/pulsing.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace crumple {

CRUMPLE_COMPONENT(PulsingExplosion);

void PulsingExplosion::describe(Schema<PulsingExplosion>& schema) {
    using Self = PulsingExplosion;
    schema.inherit<UniversalExplosion>();
    schema.field("frequency", &Self::frequency);
    schema.field("duration", &Self::duration);
    schema.field("loopForever", &Self::loopForever);
    schema.field("explosion", &Self::explosion);
}

void PulsingExplosion::Activate() {
    UniversalExplosion::Activate();
    Explosion();
    calculate = true;
}

void PulsingExplosion::Reset(bool deactivate) {
    frequencyCounter = 0;
    UniversalExplosion::Reset(deactivate);
}

void PulsingExplosion::UpdateCalculations() {
    if (!calculate) return;
    frequencyCounter += gameTime().delta();
    // The counter restarts from zero and drops any excess: with a frequency of 1 and frames of
    // 0.4, pulses come at 1.2 and 2.4.
    if (frequencyCounter >= frequency) Explosion();
    if (loopForever) return;
    // Checked after the pulse, so the frame that ends the pulsing may still fire one.
    if (timeSinceExplosionOccoured >= duration) return stopPulsing();
    timeSinceExplosionOccoured += gameTime().delta();
}

void PulsingExplosion::Explosion() {
    release(explosion);
    Finish();
}

void PulsingExplosion::stopPulsing() {
    // With both destroy flags set, only the component goes.
    if (destroyScript) return destroy();
    if (destroyGameobject) return object().destroy();
    calculate = false;
    // Reset leaves the total time alone, so it is cleared here to give the next activation its
    // full duration.
    timeSinceExplosionOccoured = 0;
    Reset(deactivateGameobject);
}

}  // namespace crumple
