/*
 * Draws one picture in a box around `offset`; both draw paths and bounds() take that box from
 * localBounds(), so they agree on its place.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/draw_list.h"
#include "engine/scene/schema.h"

namespace crumple {

CRUMPLE_COMPONENT(Sprite);

void Sprite::describe(Schema<Sprite>& schema) {
    schema.inherit<Drawable>();
    schema.field("image", &Sprite::image);
    schema.field("size", &Sprite::size);
    schema.field("offset", &Sprite::offset);
    schema.field("flipX", &Sprite::flipX);
}

void Sprite::draw(DrawList& list) {
    drawIn(list, color);
}

void Sprite::drawAhead(DrawList& list) {
    drawIn(list, kWhite);
}

void Sprite::drawIn(DrawList& list, Color shade) const {
    Bounds box = localBounds();
    // Swapped edges mirror the picture; this is a local copy, so bounds() keeps min below max.
    if (flipX) std::swap(box.min.x, box.max.x);
    list.picture(image, box, shade);
}

Bounds Sprite::localBounds() const {
    // Without a size, the picture's pixels set it through kPixelsPerUnit.
    return Bounds::around(offset, size.value_or(image.size() / kPixelsPerUnit));
}

Bounds Sprite::bounds() const {
    return object().transform().apply(localBounds());
}

}  // namespace crumple
