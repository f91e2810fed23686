/*
 * Runs changes of a value over time as routines of a component. Each function settles the start,
 * the end and a setter, and hands them to `run`, which sets one blended value a frame and then the
 * exact end.
 */
#include "engine/animation/tween.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"

namespace crumple {
namespace {

// Parameters are taken by value, because the coroutine goes on after the caller's arguments are
// gone.
template <class T>
Routine run(T from, T to, std::function<void(T)> set, Tween tween) {
    if (tween.onStart) tween.onStart();
    for (float elapsed = 0; elapsed < tween.seconds; elapsed += gameTime().delta(tween.pace)) {
        if (set) set(blend(from, to, eased(tween.ease, elapsed, tween.seconds)));
        co_await nextFrame();
    }
    // The loop stops short of the end, and with 0 seconds it does not run at all, so the last
    // value is set here.
    if (set) set(to);
    if (tween.onComplete) tween.onComplete();
}

}  // namespace

Ref<Task> tweenFloat(Component& owner, float from, float to, std::function<void(float)> set, Tween tween) {
    return owner.startRoutine(run<float>(from, to, std::move(set), std::move(tween)));
}

Ref<Task> tweenMove(Component& owner, Vec2 position, Tween tween) {
    Object& object = owner.object();
    const auto set = [&object](Vec2 value) { object.setLocalPosition(value); };
    return owner.startRoutine(run<Vec2>(object.localPosition(), position, set, std::move(tween)));
}

Ref<Task> tweenScale(Component& owner, Vec2 scale, Tween tween) {
    Object& object = owner.object();
    const auto set = [&object](Vec2 value) { object.setLocalScale(value); };
    return owner.startRoutine(run<Vec2>(object.localScale(), scale, set, std::move(tween)));
}

Ref<Task> tweenRotate(Component& owner, float degrees, Tween tween) {
    Object& object = owner.object();
    const float from = object.localRotation();
    const auto set = [&object](float value) { object.setLocalRotation(value); };
    return tweenFloat(owner, from, from + angleBetween(from, degrees), set, std::move(tween));
}

Ref<Task> tweenFade(Component& owner, float alpha, Tween tween) {
    const Ref<CanvasGroup> group = owner.object().get<CanvasGroup>();
    // Eases such as `outBack` pass the end on their way; from 0 to 1 that would give about 1.1.
    const auto set = [group](float value) { group->alpha = clamp01(value); };
    return tweenFloat(owner, group->alpha, alpha, set, std::move(tween));
}

}  // namespace crumple
