/*
 * Springs pads and boxing gloves through their animators. A request made in the ready state plays
 * at once; one made earlier starts a single waiting routine, which repeats the request when the
 * animator is ready, provided the round still plays. GloveCheckCollider sits on a child of the
 * glove, and turns what enters its trigger into calls of punch().
 */
#include "game/hazards/traps/springs.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "game/shared/round_state.h"
#include "game/shared/tags.h"
#include "game/shell/sound_bank.h"

namespace crumple {
namespace {

constexpr int kSpringSounds = 3;
constexpr float kPadOutSeconds = 0.2f;
/// Of a pad and a glove alike: drawn in, and able to spring.
constexpr const char* kReady = "ready";

bool drawsPunch(const Collider& collider) {
    return collider.object().hasTag(Object::kUntagged) || collider.object().hasTag(kHeadTag);
}

}  // namespace

CRUMPLE_COMPONENT(AnimationPadding);
CRUMPLE_COMPONENT(AnimationPadding1);
CRUMPLE_COMPONENT(AnimationPadding2);
CRUMPLE_COMPONENT(AnimationPadding3);
CRUMPLE_COMPONENT(animationglove);
CRUMPLE_COMPONENT(GloveCheckCollider);

void BouncePad::describe(Schema<BouncePad>& schema) {
    schema.field("PaddingAnimator", &BouncePad::PaddingAnimator)
        .required()
        .check(hasTriggers({"PaddingOn", "PaddingOff"}))
        .check(hasStates({kReady}));
    schema.action("PaddingOnAnimation", &BouncePad::PaddingOnAnimation);
    schema.action("PaddingOnAnimation1", &BouncePad::PaddingOnAnimation1);
}

void BouncePad::bounce() {
    if (!PaddingAnimator->inState(kReady)) {
        // While due_ is set, more requests add nothing: three calls during one swing give one
        // extra bounce.
        if (!due_) due_ = startRoutine(bounceWhenReady());
        return;
    }
    PaddingOnAnimation();
    playAnySound(&FXSound::PaddingSound, kSpringSounds);
    // The plate draws back 0.2 seconds later. The name must stay the same as the one registered in
    // describe().
    callLater("PaddingOnAnimation1", kPadOutSeconds);
}

Routine BouncePad::bounceWhenReady() {
    co_await until([this] { return PaddingAnimator->inState(kReady); });
    // Cleared before bounce(), which could not queue another wait if it found the old one still in
    // due_.
    due_ = {};
    if (BadLogic::playing) bounce();
}

void BouncePad::PaddingOnAnimation() {
    PaddingAnimator->setTrigger("PaddingOn");
}

void BouncePad::PaddingOnAnimation1() {
    PaddingAnimator->setTrigger("PaddingOff");
}

void animationglove::describe(Schema<animationglove>& schema) {
    schema.field("GloveAnimator", &animationglove::GloveAnimator)
        .required()
        .check(hasTriggers({"ON"}))
        .check(hasStates({kReady}));
    schema.action("GloveOn", &animationglove::GloveOn);
}

// Sets the trigger without a sound or a look at the state; punch() adds both.
void animationglove::GloveOn() {
    GloveAnimator->setTrigger("ON");
}

void animationglove::punch() {
    if (!GloveAnimator->inState(kReady)) {
        if (!due_) due_ = startRoutine(punchWhenReady());
        return;
    }
    playAnySound(&FXSound::PaddingSound, kSpringSounds);
    GloveOn();
}

Routine animationglove::punchWhenReady() {
    co_await until([this] { return GloveAnimator->inState(kReady); });
    // As with the pad, punch() must find due_ empty to be able to wait again.
    due_ = {};
    if (BadLogic::playing) punch();
}

void GloveCheckCollider::describe(Schema<GloveCheckCollider>& schema) {
    // An empty string means the check has passed. onTriggerEnter() relies on this parent and does
    // not test for it.
    schema.check([](const GloveCheckCollider& self) {
        const Object* parent = self.object().parent();
        return parent && parent->find<animationglove>() ? "" : "needs an animationglove on its parent";
    });
}

void GloveCheckCollider::onTriggerEnter(Collider& other) {
    // The exchange comes last, so a collider turned away by the first two tests does not disarm
    // the glove.
    if (!BadLogic::playing || !drawsPunch(other) || std::exchange(checkTrigger, true)) return;
    object().parent()->get<animationglove>().punch();
}

void GloveCheckCollider::onTriggerExit(Collider& other) {
    // Also between rounds, or a figure that came to rest in its reach would leave it disarmed for the next.
    if (drawsPunch(other)) checkTrigger = false;
}

}  // namespace crumple
