/*
 * Plays popups as a chain of timed tweens. Play makes a copy of the popup and leaves the original
 * untouched, so it can be played again while an earlier copy is still running. The copy's _Play
 * starts one step, waits for its duration and calls itself for the next, until no step is left and
 * the copy destroys itself. Text has to be set on the original before Play, since the copy is made
 * from it.
 */
#include "game/round/tween_sprite.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace crumple {
namespace {

constexpr float kShortestWait = 0.01f;

// A tween with nothing to animate serves as a timer. Its length is at least 0.01 seconds, so a
// step with a duration of 0 still takes that long.
void after(Component& owner, float duration, std::function<void()> then) {
    tweenFloat(owner, 0, 1, {}, {.seconds = std::max(duration, kShortestWait), .onComplete = std::move(then)});
}

}  // namespace

void TweenSprite::TSTween::describe(Schema<TSTween>& schema) {
    schema.field("duration", &TSTween::duration).required();
    schema.field("alpha", &TSTween::alpha);
    schema.field("easeFade", &TSTween::easeFade);
    schema.field("scale", &TSTween::scale);
    schema.field("easeScale", &TSTween::easeScale);
    schema.field("rotation", &TSTween::rotation);
    schema.field("easeRotation", &TSTween::easeRotation);
    schema.field("anchorPos", &TSTween::anchorPos);
    schema.field("easeMove", &TSTween::easeMove);
}

// An ease of none leaves its property alone, so one step can fade while the scale keeps its value.
// The tweens of a step run side by side over the same duration.
void TweenSprite::TSTween::Start(TweenSprite& popup) const {
    if (easeFade != Ease::none) tweenFade(*popup.cg, alpha, {duration, easeFade});
    if (easeScale != Ease::none) tweenScale(popup, Vec2(scale), {duration, easeScale});
    if (easeRotation != Ease::none) tweenRotate(popup, rotation, {duration, easeRotation});
    if (easeMove != Ease::none) tweenMove(popup, anchorPos, {duration, easeMove});
}

CRUMPLE_COMPONENT(TweenSprite);

void TweenSprite::describe(Schema<TweenSprite>& schema) {
    schema.field("targetParent", &TweenSprite::targetParent);
    schema.field("tweens", &TweenSprite::tweens);
    schema.field("delay", &TweenSprite::delay);
    schema.field("zeroScaleOnAwake", &TweenSprite::zeroScaleOnAwake);
    schema.field("zeroAlphaOnAwake", &TweenSprite::zeroAlphaOnAwake);
    schema.field("cg", &TweenSprite::cg).required();
    schema.field("text", &TweenSprite::text).required();
}

TweenSprite& TweenSprite::SetText(std::string words, float size) {
    // Taken on the first call, before the size is overwritten. A text of size 40 that is set to 60
    // goes back to 40 on the next call without a size.
    if (originalFontSize == 0) originalFontSize = text->size;
    text->text = std::move(words);
    text->size = size > 0 ? size : originalFontSize;
    return *this;
}

void TweenSprite::Play(std::optional<float> wait) {
    Object* parent = targetParent ? targetParent.get() : object().parent();
    auto& copy = instantiate(object(), {.parent = parent, .active = true}).get<TweenSprite>();
    // With a delay of 0 the popup starts at once, whatever `wait` says. With a delay of 0.5,
    // Play(2) waits 2 seconds and Play() half a second.
    if (delay == 0) return copy._Play();
    after(copy, wait.value_or(delay), [&copy] { copy._Play(); });
}

void TweenSprite::onCreated() {
    if (zeroScaleOnAwake) object().setLocalScale(0);
    if (zeroAlphaOnAwake) cg->alpha = 0;
}

void TweenSprite::_Play() {
    // With two steps, the third call gets here; with none, the first does.
    if (index >= tweens.size()) return object().destroy();
    const TSTween& step = tweens[index++];
    // The step goes first, so that it has reached its values by the time that the next one starts from them.
    step.Start(*this);
    after(*this, step.duration, [this] { _Play(); });
}

}  // namespace crumple
