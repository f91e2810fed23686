/*
 * Plays the sound and particles of explosions, fades their lights and jolts the view. playAt frees
 * an effect from its parent, places it and calls the virtual Play, where the rocket and TNT kinds
 * also switch on their explosion objects. An effect's life ends through discard, which destroys it
 * at once or leaves that to its next deactivation. LightCurves works by itself, from the moment
 * its object is enabled.
 */
#include "game/hazards/blast_effects.h"

#include "engine/camera/follow_camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/hazards/explosions/instant.h"
#include "game/hazards/explosions/timed.h"
#include "game/round/slow_motion.h"
#include "game/shared/round_state.h"
#include "game/shell/sound_bank.h"

namespace crumple {
namespace {

constexpr int kExplosionSounds = 3;

}  // namespace

CRUMPLE_COMPONENT(TNTWall);
CRUMPLE_COMPONENT(EffectRocket);
CRUMPLE_COMPONENT(EffectTNT);
CRUMPLE_COMPONENT(LightCurves);

void BlastEffect::describe(Schema<BlastEffect>& schema) {
    schema.field("parS", &BlastEffect::parS).atLeast(1);
    schema.action("Play", &BlastEffect::Play);
}

// Must not follow discard(): switching a discarded effect off destroys it.
void BlastEffect::playAt(Vec2 point) {
    // Off and on again, so that a flash that is still fading starts afresh.
    object().setActive(false);
    // Keeping the local placement drops the parent's turn and scale, so a tilted crate does not
    // tilt its blast. The position is set outright below.
    object().setParent(nullptr, Keep::localPlacement);
    object().setPosition(point);
    object().setActive(true);
    Play();
}

void BlastEffect::Play() {
    // Outside a round the particles still play, but silently.
    if (BadLogic::playing) playAnySound(&FXSound::Explosion, kExplosionSounds);
    for (const auto& particles : parS) {
        particles->clear();
        particles->play();
    }
}

void BlastEffect::discard() {
    discarded = true;
    // An effect that is already off gets no further onDeactivated, so it is destroyed here. One
    // still playing is left to finish.
    if (!object().active()) object().destroy();
}

void BlastEffect::onDeactivated() {
    if (discarded) object().destroy();
}

void EffectRocket::describe(Schema<EffectRocket>& schema) {
    schema.inherit<BlastEffect>();
    schema.field("_explosion", &EffectRocket::_explosion).required();
}

void EffectRocket::Play() {
    BlastEffect::Play();
    _explosion->object().setActive(true);
}

void EffectTNT::describe(Schema<EffectTNT>& schema) {
    schema.inherit<BlastEffect>();
    schema.field("_explosion", &EffectTNT::_explosion);
    schema.field("_triplexplosion", &EffectTNT::_triplexplosion);
}

void EffectTNT::Play() {
    BlastEffect::Play();
    // Neither explosion is required by the schema, so each may be null.
    if (_explosion) _explosion->object().setActive(true);
    if (_triplexplosion) _triplexplosion->object().setActive(true);
}

void LightCurves::describe(Schema<LightCurves>& schema) {
    schema.field("LightCurve", &LightCurves::LightCurve);
    schema.field("GraphScaleX", &LightCurves::GraphScaleX).positive();
    schema.field("GraphScaleY", &LightCurves::GraphScaleY);
    schema.check([](const LightCurves& self) { return self.object().find<Light>() ? "" : "needs a Light"; });
}

void LightCurves::onEnabled() {
    lightSource = object().get<Light>();
    startTime = gameTime().now();
}

void LightCurves::update() {
    const auto elapsed = static_cast<float>(gameTime().now() - startTime);
    // The curve is read from 0 to 1 over GraphScaleX seconds: with scales of 2 and 3, one second
    // in reads it at 0.5 and triples the result. After that the light keeps the last intensity it
    // was given.
    if (elapsed <= GraphScaleX) lightSource->intensity = LightCurve.at(elapsed / GraphScaleX) * GraphScaleY;
}

void joltView(Jolt jolt) {
    // Slow motion and the follow camera are each skipped in a scene that lacks them.
    if (SlowMotionManager::Instance) SlowMotionManager::Instance->_SlowOnHit();
    // The enumerator's number picks the preset, heavy being 0 and light 1, so the order of Jolt
    // matters.
    if (auto* camera = findComponent<FollowCamera>()) camera->shake(static_cast<int>(jolt));
}

}  // namespace crumple
