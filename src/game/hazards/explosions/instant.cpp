/*
 * Runs explosions that are over within a single call: Activate releases the wave through the
 * virtual Explosion and goes straight on to Finish. The uplift variant replaces only the push.
 */
#include "game/hazards/explosions/instant.h"

#include "engine/scene/schema.h"

namespace crumple {

CRUMPLE_COMPONENT(SingleExplosion);
CRUMPLE_COMPONENT(UpliftExplosion);

void SingleExplosion::describe(Schema<SingleExplosion>& schema) {
    schema.inherit<UniversalExplosion>();
    schema.field("explosion", &SingleExplosion::explosion);
    schema.field("onDisable", &SingleExplosion::onDisable);
}

void SingleExplosion::Activate() {
    UniversalExplosion::Activate();
    Explosion();
    Finish();
}

void SingleExplosion::onDisabled() {
    // Runs the whole of Activate, so the ending chosen for Finish applies here too.
    if (onDisable) Activate();
}

void UpliftExplosion::describe(Schema<UpliftExplosion>& schema) {
    schema.inherit<SingleExplosion>();
    schema.field("upliftModifier", &UpliftExplosion::upliftModifier);
}

void UpliftExplosion::Explosion() {
    // RadialForce has no place for the modifier, so the lambda carries it to the push.
    release(explosion, [this](Body& body, const RadialForce& push) {
        ExplosionForce2D::AddUpliftedExplosionForce2D(body, push, upliftModifier);
    });
}

}  // namespace crumple
