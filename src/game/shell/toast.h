#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace crumple {

class CanvasGroup;
class Rect;
class Text;

/// A few words over everything else, which fade by themselves, take no touches and outlive a change of scene. Each text
/// takes the first of its `spots` where it covers no other text or widget, or else the one where it covers least. While
/// it shows it looks again, since a screen can fill in under it, and moves only to a spot where it would cover less.
class Toast final : public Component {
public:
    static void describe(Schema<Toast>& schema);

    /// Shows a text, after any that are still showing.
    static void show(std::string text);

private:
    void update() override;

    static inline Ref<Toast> instance_;

    /// Keeps to the spot that it is on when `stay` and nothing has come under it.
    void takeFreeSpot(bool stay);

    Ref<Text> label;
    Ref<CanvasGroup> group;
    std::vector<Ref<Rect>> spots;
    float duration = 0;  ///< Real seconds for each text, fading included.
    float fade = 0;

    std::vector<std::string> texts_;
    float shownFor_ = 0;
    std::size_t spot_ = 0;  ///< Of `spots`, the one that the text is on.
    float lookedAt_ = 0;    ///< When, in `shownFor_`, it last looked for a free spot.
};

}  // namespace crumple
