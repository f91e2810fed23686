#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/picture.h"

namespace crumple {

/// A picture, centred on its object.
class Sprite final : public Drawable {
public:
    static constexpr float kPixelsPerUnit = 100;

    static void describe(Schema<Sprite>& schema);

    void draw(DrawList& list) override;
    /// Even while it is clear, as a bruise is until the first hit.
    void drawAhead(DrawList& list) override;
    Bounds localBounds() const;
    /// The box around it in the world.
    Bounds bounds() const;

    Picture image;
    std::optional<Vec2> size;  ///< By default, the picture's own.
    Vec2 offset;
    bool flipX = false;

private:
    void drawIn(DrawList& list, Color shade) const;
};

}  // namespace crumple
