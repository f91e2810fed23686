#pragma once

#include "game/hazards/explosions/explosion.h"

namespace crumple {

/// An explosion that runs a clock, in scaled time, from being set off until it is reset. Setting it off again starts
/// it afresh.
class TimedExplosion : public UniversalExplosion {
public:
    void Activate() override;
    void Reset(bool deactivate) override;

protected:
    virtual void begin() {}
    /// Each frame while the clock runs, with `elapsed` already moved on.
    virtual void advance(float seconds) = 0;
    /// Releases the last wave and ends, once the delay is over.
    void finishAfter(float delay, const ExplosionWave& wave);

    bool calculateTimers = false;
    float elapsed = 0;

private:
    void UpdateCalculations() override;
};

/// A blast, and a second one a moment later.
class DoubleExplosion final : public TimedExplosion {
public:
    static void describe(Schema<DoubleExplosion>& schema);

private:
    void begin() override { release(firstExplosion); }
    void advance(float) override { finishAfter(secondExplosionDelay, secondExplosion); }

    ExplosionWave firstExplosion{2, 30};
    float secondExplosionDelay = 0.25f;
    ExplosionWave secondExplosion{3.5f, 50};
};

/// A blast and two later ones. Both delays count from the first, so either may come last.
class TripleExplosion final : public TimedExplosion {
public:
    static void describe(Schema<TripleExplosion>& schema);

private:
    void begin() override;
    void advance(float) override;

    ExplosionWave firstExplosion{2, 15};
    float secondExplosionDelay = 0.25f;
    ExplosionWave secondExplosion{3.5f, 35};
    float thirdExplosionDelay = 0.55f;
    ExplosionWave thirdExplosion{4.5f, 60};
    bool secondExplosionOccoured = false;
    bool thirdExplosionOccoured = false;
};

/// Pulls bodies in on every physics step, then blasts them away.
class AttractiveExplosion final : public TimedExplosion {
public:
    static void describe(Schema<AttractiveExplosion>& schema);

private:
    void onCreated() override { capturedAttractionForce = attraction.force; }
    void physicsUpdate() override;
    void begin() override { attraction.force = capturedAttractionForce; }
    void advance(float seconds) override;

    ExplosionWave attraction{3, 40};
    float forceOverTime = 0;  ///< What the pull gains in a second, whatever the sign.
    float explosionDelay = 0.4f;
    ExplosionWave explosion{4.5f, 70};
    float capturedAttractionForce = 0;
};

/// Shakes bodies about, then blasts them away.
class UnstableExplosion final : public TimedExplosion {
public:
    static void describe(Schema<UnstableExplosion>& schema);

private:
    void physicsUpdate() override;
    void begin() override { Shake(); }
    void advance(float seconds) override;
    void Shake();

    ExplosionWave shake{2.5f, 7};
    float shakeFrequency = 0.05f;  ///< Seconds between shakes.
    bool randomizeDirection = true;
    bool randomizeForce = true;
    float explosionDelay = 0.6f;
    ExplosionWave explosion{4, 80};
    float shakeFrequencyCounter = 0;
};

}  // namespace crumple
