/*
 * Runs explosions made of several stages on one clock. Activate resets the clock, starts it and
 * calls begin for the opening stage; after that each frame adds to elapsed and calls advance,
 * which releases the waves that are due and ends with Finish. Pulling and shaking happen in
 * physicsUpdate instead, and only while the clock runs.
 */
#include "game/hazards/explosions/timed.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace crumple {

CRUMPLE_COMPONENT(DoubleExplosion);
CRUMPLE_COMPONENT(TripleExplosion);
CRUMPLE_COMPONENT(AttractiveExplosion);
CRUMPLE_COMPONENT(UnstableExplosion);

void TimedExplosion::Activate() {
    UniversalExplosion::Activate();
    Reset(false);
    // Set before begin, so that if an action of the opening wave resets the explosion, the clock
    // stays stopped.
    calculateTimers = true;
    begin();
}

void TimedExplosion::Reset(bool deactivate) {
    calculateTimers = false;
    elapsed = 0;
    UniversalExplosion::Reset(deactivate);
}

void TimedExplosion::finishAfter(float delay, const ExplosionWave& wave) {
    // With a delay of 0.25 and frames of 0.1, the wave comes at 0.3. Unless something is
    // destroyed, Finish then stops the clock, which keeps the wave from coming again next frame.
    if (elapsed < delay) return;
    release(wave);
    Finish();
}

void TimedExplosion::UpdateCalculations() {
    if (!calculateTimers) return;
    elapsed += gameTime().delta();
    advance(gameTime().delta());
}

void DoubleExplosion::describe(Schema<DoubleExplosion>& schema) {
    using Self = DoubleExplosion;
    schema.inherit<UniversalExplosion>();
    schema.field("firstExplosion", &Self::firstExplosion);
    schema.field("secondExplosionDelay", &Self::secondExplosionDelay);
    schema.field("secondExplosion", &Self::secondExplosion);
}

void TripleExplosion::describe(Schema<TripleExplosion>& schema) {
    using Self = TripleExplosion;
    schema.inherit<UniversalExplosion>();
    schema.field("firstExplosion", &Self::firstExplosion);
    schema.field("secondExplosionDelay", &Self::secondExplosionDelay);
    schema.field("secondExplosion", &Self::secondExplosion);
    schema.field("thirdExplosionDelay", &Self::thirdExplosionDelay);
    schema.field("thirdExplosion", &Self::thirdExplosion);
}

void TripleExplosion::begin() {
    // TimedExplosion::Reset does not touch these flags, so each run has to clear them itself.
    secondExplosionOccoured = thirdExplosionOccoured = false;
    release(firstExplosion);
}

void TripleExplosion::advance(float) {
    // The flag is set as it is tested, so each wave goes out once per run. A long frame that takes
    // elapsed from 0.2 to 0.6 passes both default delays and releases both waves, this one first.
    if (elapsed >= secondExplosionDelay && !std::exchange(secondExplosionOccoured, true)) release(secondExplosion);
    if (elapsed >= thirdExplosionDelay && !std::exchange(thirdExplosionOccoured, true)) release(thirdExplosion);
    if (secondExplosionOccoured && thirdExplosionOccoured) Finish();
}

void AttractiveExplosion::describe(Schema<AttractiveExplosion>& schema) {
    using Self = AttractiveExplosion;
    schema.inherit<UniversalExplosion>();
    schema.field("attraction", &Self::attraction);
    schema.field("forceOverTime", &Self::forceOverTime);
    schema.field("explosionDelay", &Self::explosionDelay);
    schema.field("explosion", &Self::explosion);
}

void AttractiveExplosion::physicsUpdate() {
    if (calculateTimers) release(attraction, ExplosionForce2D::AddAttractionForce2D);
}

void AttractiveExplosion::advance(float seconds) {
    // Changes the wave itself, which is why begin puts the captured force back. From 40, a gain of
    // 100 a second reaches about 80 after 0.4 seconds.
    attraction.force += std::abs(forceOverTime) * seconds;
    finishAfter(explosionDelay, explosion);
}

void UnstableExplosion::describe(Schema<UnstableExplosion>& schema) {
    using Self = UnstableExplosion;
    schema.inherit<UniversalExplosion>();
    schema.field("shake", &Self::shake);
    schema.field("shakeFrequency", &Self::shakeFrequency);
    schema.field("randomizeDirection", &Self::randomizeDirection);
    schema.field("randomizeForce", &Self::randomizeForce);
    schema.field("explosionDelay", &Self::explosionDelay);
    schema.field("explosion", &Self::explosion);
}

void UnstableExplosion::physicsUpdate() {
    // The counter grows by the frame but is tested on physics steps, so shakes may come further
    // apart than shakeFrequency, never closer.
    if (calculateTimers && shakeFrequencyCounter >= shakeFrequency) Shake();
}

void UnstableExplosion::advance(float seconds) {
    shakeFrequencyCounter += seconds;
    finishAfter(explosionDelay, explosion);
}

void UnstableExplosion::Shake() {
    release(shake, [this](Body& body, const RadialForce& push) {
        ExplosionForce2D::AddRandomizedExplosionForce2D(body, push, randomizeDirection, randomizeForce);
    });
    // This also readies a new run, as begin shakes at once and so clears what the last run left in
    // the counter.
    shakeFrequencyCounter = 0;
}

}  // namespace crumple
