/*
 * Gives the parts of the player's figure their looks and ties their hits to the score, the effects
 * and the vehicle. `CollisionControl` builds on `BodyPart` and mostly narrows it: in the intro,
 * points and break announcements are held back and impacts show particles alone. Pictures are put
 * on in `start()`, by the selected character.
 */
#include "game/round/player_body_part.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joints.h"
#include "engine/scene/schema.h"
#include "game/hazards/hit_effects.h"
#include "game/round/player_ragdoll.h"
#include "game/round/round_controller.h"
#include "game/round/score_tally.h"
#include "game/shared/character.h"
#include "game/shared/file_setup.h"
#include "game/shared/tags.h"

namespace crumple {
namespace {

/// Degrees that a rider's joints may move either way from how it was seated.
constexpr float kSeatedPlay = 10;

void dress(Object& part, const std::vector<Picture>& sprites, bool farSide) {
    const int character = selectedCharacter();
    Sprite& sprite = part.get<Sprite>();
    // The schema checks ask for one picture per character, which is what makes this index valid.
    sprite.image = sprites[character];
    sprite.color = Ref(part.findInParents<FileSetup>())->bodyColor(character, farSide);
}

}  // namespace

CRUMPLE_COMPONENT(CollisionControl);
CRUMPLE_COMPONENT(Costume);

void CollisionControl::describe(Schema<CollisionControl>& schema) {
    schema.inherit<BodyPart>();
    schema.field("sprites", &CollisionControl::sprites).check(oneForEach<kCharacterCensus>());
}

void CollisionControl::_TakeDame() {
    // This test ends a mutual recursion. `_takeDameALL()` calls `_TakeDame()` on the figure's
    // parts, this one included, so a part that has begun its hit must be turned away here.
    if (!beginHit()) return;
    const Hit hit = rateHit(0, maxForce);
    if (hit.breaksBone) score(0);
    _switchColor(hit);
    // The cast is unchecked: this part must belong to a `PlayerMovement` and not to another kind
    // of ragdoll.
    static_cast<PlayerMovement&>(*movement)._takeDameALL();
}

void CollisionControl::onCreated() {
    BodyPart::onCreated();
    const auto& figure = movement->object().get<PlayerMovement>();
    isIntro = figure.intro;
    vehicleLayer = Layer::named("VEHICLES");
    if (figure.withVehicles) {
        // The limits are centred on the angle at creation: a joint seated at 35 degrees may move
        // between 25 and 45. Reading it later would centre them on a pose that had already
        // shifted.
        const float seated = hingeJoint2D->angle();
        hingeJoint2D->setLimits(seated - kSeatedPlay, seated + kSeatedPlay);
    }
}

void CollisionControl::start() {
    dress(object(), sprites, HidenBody);
}

void CollisionControl::onCollisionStay(const Collision& collision) {
    // Contact is reported for as long as it lasts, so `OutVehicle()` can be called many times in a
    // row.
    if (!isIntro && collision.other.object().layer() == vehicleLayer) PlayerControlManager::Instance->OutVehicle();
}

void CollisionControl::score(int points) {
    if (!isIntro) ScoreManager::Instance->SetScore(points);
}

void CollisionControl::showImpact(const Hit& hit, const Collision& collision) {
    if (!isIntro) return BodyPart::showImpact(hit, collision);
    // The two tests are independent, so one hit can set off both.
    if (hit.splashes) DustManager::Instance->playBlood(object().position());
    if (hit.raisesDust && collision.other.object().hasTag(kPlatformTag))
        DustManager::Instance->playBlood(object().position());
}

void CollisionControl::announceBreak() {
    if (!isIntro) BodyPart::announceBreak();
}

void Costume::describe(Schema<Costume>& schema) {
    schema.field("sprites", &Costume::sprites).check(oneForEach<kCharacterCensus>());
}

void Costume::start() {
    // The hips lie on neither side, so they take the colour of the near one.
    dress(object(), sprites, false);
}

}  // namespace crumple
