#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace crumple {

class CanvasGroup;
class Text;

/// A popup. Each time it is played, a copy of it goes through its steps, one after the other, and is destroyed.
class TweenSprite final : public Component {
public:
    /// One step. It changes each property whose ease is set.
    struct TSTween {
        static void describe(Schema<TSTween>& schema);

        void Start(TweenSprite& popup) const;

        float duration = 0;
        float alpha = 1;
        float scale = 1;
        float rotation = 0;
        Vec2 anchorPos{};
        Ease easeFade{}, easeScale{}, easeRotation{}, easeMove{};
    };

    static void describe(Schema<TweenSprite>& schema);

    /// Without a size it has the one that it had at first.
    TweenSprite& SetText(std::string words, float size = 0);
    /// `wait` replaces the popup's own delay, if it has one.
    void Play(std::optional<float> wait = {});

private:
    void onCreated() override;

    void _Play();

    Ref<Object> targetParent;  ///< Of the copy; by default the popup's own.
    std::vector<TSTween> tweens;
    float delay = 0;
    bool zeroScaleOnAwake = false;
    bool zeroAlphaOnAwake = false;
    Ref<CanvasGroup> cg;
    Ref<Text> text;
    std::size_t index = 0;
    float originalFontSize = 0;
};

}  // namespace crumple
