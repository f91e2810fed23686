/*
 * Turns collisions of a ragdoll part into points, effects and a fading bruise. The load on the
 * hinge is graded by `rateHit()`, and the result goes to the score, the effects and the overlays
 * in turn. The latch `blockdame` spans that whole path: `beginHit()` sets it, and the routine that
 * shows the hit clears it at its end.
 */
#include "game/shared/body_part.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joints.h"
#include "engine/scene/schema.h"
#include "game/hazards/hit_effects.h"
#include "game/round/slow_motion.h"
#include "game/shared/player_color.h"
#include "game/shared/ragdoll.h"
#include "game/shared/round_state.h"
#include "game/shared/tags.h"
#include "game/shell/sound_bank.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr float kFadeStep = 0.1f;
constexpr float kAllBonesSeconds = 1;
constexpr int kSoundVariants = 3;

/// The spine bends further back the higher it gets.
constexpr std::pair<std::string_view, float> kExtraBend[] = {{"spine", 15}, {"spine (1)", 20}, {"spine (2)", 30}};

}  // namespace

void BodyPart::describe(Schema<BodyPart>& schema) {
    schema.field("HidenBody", &BodyPart::HidenBody);
    schema.field("maxForce", &BodyPart::maxForce).required();
    schema.field("angleNormal", &BodyPart::angleNormal).required();
    schema.field("angleOnJump", &BodyPart::angleOnJump).required();
}

void BodyPart::_setAngleNormal() {
    hingeJoint2D->setLimits(angleNormal[0], angleNormal[1]);
}

void BodyPart::_setAngleOnJump() {
    hingeJoint2D->setLimits(angleOnJump[0], angleOnJump[1]);
}

void BodyPart::showBoneAll() {
    startRoutine(flashBones());
}

void BodyPart::onCreated() {
    hingeJoint2D = object().get<HingeJoint>();
    movement = object().findInParents<Ragdoll>();
    playerLayer = Layer::named("Player");
    sprStatus = object().child(0).get<Sprite>();
    sprHit = object().child(1).get<Sprite>();
    sprStatus->color = playerColor();
    // Comes after the tint, because assigning the colour sets its alpha as well.
    showOverlays(0);
    for (const auto& [name, extra] : kExtraBend) {
        // Only the upper normal limit grows: one of 10 becomes 30 on "spine (1)". This has to
        // precede `_setAngleNormal()`, which hands the limits to the hinge.
        if (object().name() == name) angleNormal[1] += extra;
    }
    _setAngleNormal();
}

void BodyPart::onCollisionEnter(const Collision& collision) {
    // The layer is tested first, so that touching something on the player layer does not set the
    // latch and block a real hit.
    if (collision.other.object().layer() == playerLayer || !beginHit()) return;
    const Hit hit = rateHit(length(hingeJoint2D->reactionForce()), maxForce);
    if (hit.points > 0) score(hit.points);
    if (hit.showsAllBones) movement->showBoneALL();
    showImpact(hit, collision);
    _switchColor(hit);
}

void BodyPart::showImpact(const Hit& hit, const Collision& collision) {
    if (hit.splashes) DustManager::Instance->playBlood(collision.point);
    if (!hit.raisesDust || !collision.other.object().hasTag(kPlatformTag)) return;
    DustManager::Instance->play(collision.point);
    if (BadLogic::playing) FXSound::THIS().playAny(FXSound::THIS().character().BodyHit, kSoundVariants);
}

void BodyPart::announceBreak() {
    if (preferences().getInt("isSlow") != 0) SlowMotionManager::Instance->_SlowOnHit();
    if (BadLogic::playing) FXSound::THIS().playAny(FXSound::THIS().character().BoneBreak, kSoundVariants);
}

bool BodyPart::beginHit() {
    // While the ragdoll takes no damage the exchange is not reached, so the latch stays as it was.
    return movement->dame && !std::exchange(blockdame, true);
}

void BodyPart::_switchColor(const Hit& hit) {
    // During the flash of all bones no fade starts, as `flashBones()` clears the latch itself.
    // Such a hit adds nothing to `countTimeBone` either.
    if (isShowbomeAll) return;
    if (hit.breaksBone) {
        // A break puts the hinge back to its normal limits, even if the jump limits were in force.
        _setAngleNormal();
        ++movement->countTimeBone;
        announceBreak();
    }
    startRoutine(fadeHit(hit.alpha));
}

Routine BodyPart::fadeHit(int alpha) {
    // A hit of 255 shows at 255 for 0.1 seconds and at 127 for another 0.1, so the part can be hit
    // again after about 0.2 seconds.
    showOverlays(alpha);
    co_await seconds(kFadeStep);
    showOverlays(alpha / 2);
    co_await seconds(kFadeStep);
    showOverlays(0);
    blockdame = false;
}

Routine BodyPart::flashBones() {
    blockdame = isShowbomeAll = true;
    showOverlays(255);
    co_await seconds(kAllBonesSeconds);
    showOverlays(0);
    blockdame = isShowbomeAll = movement->isShowBoneall = false;
}

void BodyPart::showOverlays(int alpha) {
    sprStatus->color.a = sprHit->color.a = alpha / 255.0f;
}

}  // namespace crumple
