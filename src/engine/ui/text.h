#pragma once

#include <limits>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace crumple {

/// A text that wraps and shrinks to fit its `Rect`; without one, as in the world, it is centred on its object.
class Text final : public Graphic {
public:
    static void describe(Schema<Text>& schema);

    /// Laid out when first needed after a change.
    const TextLayout& layout();
    /// Where its letters go at the size they are drawn, in its object's space, which may be more than its box when they
    /// do not fit even at the smallest size; null without a Rect.
    std::optional<Bounds> inkBox();

    std::string text;
    float size = 24;
    Align align = Align::centre;
    bool wrap = false;
    bool markup = false;  ///< Colour tags work. Never for what a player has typed.
    float outline = 0;    ///< In ems.
    Color outlineColor = kBlack;
    bool caret = false;
    /// Set against or over the texts beside it on purpose, as the letters of a word set one by one or a rule under a
    /// heading are: a check of the layout lets it overlap those that share its parent. Its letters each lie over their
    /// own outline, drawn as one picture with it, rather than over the outlines of the whole text.
    bool layered = false;
    /// For typing it out: the rest keep their place but are not drawn.
    int visibleCharacters = std::numeric_limits<int>::max();

private:
    void drawGraphic(DrawList& list) override;

    TextLayout::Request request;
    TextLayout laidOut;
};

}  // namespace crumple
