/*
 * Keeps a set of inactive meteors and switches one on at a random spawn point after each interval
 * of play. A meteor destroys itself on impact instead of going back to the set, so the set runs
 * out until _Start() makes a new one.
 */
#include "game/hazards/traps/meteors.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/hazards/blast_effects.h"
#include "game/shared/round_state.h"

namespace crumple {

CRUMPLE_COMPONENT(MeteorScript);
CRUMPLE_COMPONENT(MeteoChil);

void MeteorScript::describe(Schema<MeteorScript>& schema) {
    schema.field("pointSpawn", &MeteorScript::pointSpawn).atLeast(1);
    schema.field("meteo", &MeteorScript::meteo).required();
    schema.field("number", &MeteorScript::number).positive();
    schema.field("secondsDrop", &MeteorScript::secondsDrop).positive();
}

void MeteorScript::_Start() {
    RemoveMetes();
    for (int i = 0; i < number; ++i) metes.emplace_back(instantiate(meteo, {.active = false}));
}

void MeteorScript::update() {
    if (!BadLogic::playing) return;
    timer += gameTime().delta();
    // With number 4 and secondsDrop 2, the drops come about 2, 4, 6 and 8 seconds into play.
    if (timer < secondsDrop) return;
    timer = 0;
    const Vec2 point = chance().pick(pointSpawn)->position();
    if (Object* meteor = firstInactive(metes)) {
        meteor->setPosition(point);
        meteor->setActive(true);
    }
}

void MeteoChil::describe(Schema<MeteoChil>& schema) {
    schema.field("tnt", &MeteoChil::tnt).required();
}

void MeteoChil::onCollisionEnter(const Collision&) {
    // The effect must start before destroy(), as it takes its place from the meteor.
    tnt->playAt(object().position());
    tnt->discard();
    object().destroy();
}

}  // namespace crumple
