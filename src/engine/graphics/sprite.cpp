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
    Bounds box = localBounds();
    if (flipX) std::swap(box.min.x, box.max.x);
    list.picture(image, box, color);
}

Bounds Sprite::localBounds() const {
    return Bounds::around(offset, size.value_or(image.size() / kPixelsPerUnit));
}

Bounds Sprite::bounds() const {
    return object().transform().apply(localBounds());
}

}  // namespace crumple
