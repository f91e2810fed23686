#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace crumple {

class Image;

/// The picture of a switch.
class ButtonTwoSprite final : public Component {
public:
    static void describe(Schema<ButtonTwoSprite>& schema);

    /// True shows the first picture.
    void _Status(bool first);

private:
    std::array<Picture, 2> sprs;
    Ref<Image> img;
};

}  // namespace crumple
