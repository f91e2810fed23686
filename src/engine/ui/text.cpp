/*
 * Lays out a string in its object's box and draws it, with an optional outline and caret.
 * Measuring and drawing both go through layout(), which keeps its last request and result and
 * works again only when an input differs.
 */
#include "engine/ui/text.h"

#include "engine/scene/schema.h"
#include "engine/text/fonts.h"

namespace crumple {

CRUMPLE_COMPONENT(Text);

void Text::describe(Schema<Text>& schema) {
    schema.inherit<Drawable>();
    schema.field("text", &Text::text);
    schema.field("size", &Text::size).positive();
    schema.field("align", &Text::align);
    schema.field("wrap", &Text::wrap);
    schema.field("markup", &Text::markup);
    schema.field("outline", &Text::outline);
    schema.field("outlineColor", &Text::outlineColor);
    schema.field("layered", &Text::layered);
}

const TextLayout& Text::layout() {
    const std::optional<Bounds> area = box();
    const std::optional<Vec2> room = area ? std::optional(area->size()) : std::nullopt;
    // Only the size of the box counts, so moving it costs no new layout. Colours, the outline and
    // the number of visible characters matter to drawing alone, and changing them keeps the
    // result.
    if (std::tie(text, size, room, align, wrap, markup) !=
        std::tie(request.text, request.size, request.box, request.align, request.wrap, request.markup)) {
        request = {text, size, room, align, wrap, markup};
        laidOut.layOut(request);
    }
    return laidOut;
}

std::optional<Bounds> Text::inkBox() {
    const std::optional<Bounds> area = box();
    if (!area) return std::nullopt;
    const Vec2 extent = layout().extent;
    const float slack = area->size().x - extent.x;
    // In a box from 0 to 200, letters 120 wide leave a slack of 80, so an alignment value of 0, 1
    // or 2 centres them at 60, 100 or 140.
    const Vec2 centre(area->min.x + extent.x / 2 + slack * static_cast<int>(align) / 2, area->centre().y);
    return Bounds::around(centre, extent);
}

void Text::drawGraphic(DrawList& list) {
    const Vec2 centre = box().value_or(Bounds{}).centre();
    if (outline > 0 && layered && !list.state.greyed) {
        layout().drawOutlined(list, centre, color, outlineColor, outline, visibleCharacters);
    } else {
        // Drawn first so that the letters lie over it, and faded by their alpha so that both
        // vanish together.
        if (outline > 0)
            layout().draw(list, centre, outlineColor.withAlpha(outlineColor.a * color.a), visibleCharacters, outline);
        layout().draw(list, centre, color, visibleCharacters);
    }
    if (caret)
        list.roundedRect(Bounds::around(centre + layout().end + Vec2(0.08f, 0.38f) * size, Vec2(0.08f, 1) * size), 0,
                         color);
}

}  // namespace crumple
