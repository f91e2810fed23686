/*
 * Asks one of three pools for a burst at a point, and times each particle object so that it goes
 * back to the object pool after its duration. The timer starts whenever the object comes on, and
 * leftover particles are cleared when it goes off, so the next use starts empty.
 */
#include "game/hazards/hit_effects.h"

#include "engine/graphics/particle_system.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/schema.h"
#include "game/hazards/fixed_pool.h"
#include "game/shared/player_color.h"

namespace crumple {

CRUMPLE_COMPONENT(DustManager);
CRUMPLE_COMPONENT(DesTroyParticle);
CRUMPLE_COMPONENT(HitControl);

void DustManager::describe(Schema<DustManager>& schema) {
    schema.field("obs", &DustManager::obs).required();
    schema.field("Bloods", &DustManager::Bloods).required();
    schema.field("coins", &DustManager::coins).required();
}

void DustManager::play(Vec2 point) {
    // The result is dropped: with no free copy the burst is left out.
    obs->_ChooseEffect(point);
}

void DustManager::playBlood(Vec2 point) {
    Bloods->_ChooseEffect(point);
}

void DustManager::playcoinEffect(Vec2 point) {
    coins->_ChooseEffect(point);
}

void DesTroyParticle::onEnabled() {
    startRoutine(returnWhenDone());
}

void DesTroyParticle::onDisabled() {
    object().get<ParticleSystem>().clear();
}

Routine DesTroyParticle::returnWhenDone() {
    co_await seconds(object().get<ParticleSystem>().duration);
    objectPool().despawn(object());
}

void HitControl::onEnabled() {
    object().get<ParticleSystem>().color = playerColor();
    // This override replaces the base's hook, so without this call the splash would not be timed
    // or given back.
    DesTroyParticle::onEnabled();
}

}  // namespace crumple
