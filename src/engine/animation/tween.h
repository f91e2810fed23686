#pragma once

#include <functional>

#include "engine/animation/ease.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_time.h"

namespace crumple {

/// How a tween runs. A tween is a routine of its owner: it starts at once, the task that it returns can stop it, and it
/// ends without completing when the owner's object is deactivated or destroyed.
struct Tween {
    float seconds = 0;
    Ease ease = Ease::linear;
    Pace pace = Pace::scaled;
    std::function<void()> onStart = {};
    std::function<void()> onComplete = {};
};

/// Calls `set` once a frame, the last time with exactly `to`. With no `set` it is a timer.
Ref<Task> tweenFloat(Component& owner, float from, float to, std::function<void(float)> set, Tween tween);

// These take the owner's object from where it is to a local value.

Ref<Task> tweenMove(Component& owner, Vec2 position, Tween tween);
Ref<Task> tweenScale(Component& owner, Vec2 scale, Tween tween);
/// Turns the shorter way round.
Ref<Task> tweenRotate(Component& owner, float degrees, Tween tween);
/// Fades the object's `CanvasGroup`.
Ref<Task> tweenFade(Component& owner, float alpha, Tween tween);

}  // namespace crumple
