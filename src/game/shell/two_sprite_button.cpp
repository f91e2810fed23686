/*
 * Switches an image between two pictures according to a flag.
 */
#include "game/shell/two_sprite_button.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace crumple {

CRUMPLE_COMPONENT(ButtonTwoSprite);

void ButtonTwoSprite::describe(Schema<ButtonTwoSprite>& schema) {
    schema.field("sprs", &ButtonTwoSprite::sprs).required();
    schema.field("img", &ButtonTwoSprite::img).required();
}

void ButtonTwoSprite::_Status(bool first) {
    // The negated flag is the index: true gives 0, false gives 1.
    img->image = sprs[!first];
}

}  // namespace crumple
