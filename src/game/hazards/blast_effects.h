#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace crumple {

class Light;
class ParticleSystem;
class SingleExplosion;
class TripleExplosion;

/// The sight and sound of an explosion. It waits, switched off, below whatever is to blow up.
class BlastEffect : public Component {
public:
    static void describe(Schema<BlastEffect>& schema);

    /// Leaves its parent, which is about to vanish, and plays upright at a point of the world.
    void playAt(Vec2 point);
    virtual void Play();
    /// It will not be played again: destroys it as soon as it is out of sight.
    void discard();

private:
    void onDeactivated() override;

    std::vector<Ref<ParticleSystem>> parS;
    bool discarded = false;
};

/// The burst of a TNT wall, which pushes nothing.
class TNTWall final : public BlastEffect {};

/// The blast of a rocket or a cannon ball.
class EffectRocket final : public BlastEffect {
public:
    static void describe(Schema<EffectRocket>& schema);
    void Play() override;

private:
    Ref<SingleExplosion> _explosion;
};

/// The blast of a TNT crate or a meteor. Either explosion may be left out.
class EffectTNT final : public BlastEffect {
public:
    static void describe(Schema<EffectTNT>& schema);
    void Play() override;

private:
    Ref<SingleExplosion> _explosion;
    Ref<TripleExplosion> _triplexplosion;
};

/// Runs the `Light` on its object through a curve, each time it is enabled.
class LightCurves final : public Component {
public:
    static void describe(Schema<LightCurves>& schema);

private:
    void onEnabled() override;
    void update() override;

    Curve LightCurve;
    float GraphScaleX = 1;  ///< Seconds that the curve takes.
    float GraphScaleY = 1;  ///< The intensity where the curve is 1.
    double startTime = 0;
    Ref<Light> lightSource;
};

/// The follow camera's shake presets.
enum class Jolt { heavy, light };

/// Lets the player feel a blast: slows time and shakes the camera.
void joltView(Jolt jolt);

}  // namespace crumple
