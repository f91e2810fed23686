#pragma once

#include "engine/ui/graphic.h"

namespace crumple {

/// From the left, from the bottom, or clockwise from the top.
enum class FillMode { horizontal, vertical, radial };

constexpr auto enumNames(FillMode) {
    return std::array{"horizontal", "vertical", "radial"};
}

/// A picture or, without one, a rounded box, in its object's Rect.
class Image final : public Graphic {
public:
    static void describe(Schema<Image>& schema);
    Image() { blocksTouches = true; }

    Picture image;
    /// The picture is as large as fits, rather than stretched.
    bool keepAspect = true;

    float radius = 0;
    /// The width of a line just inside the box's edge.
    float outline = 0;
    Color outlineColor = kBlack;
    /// How far a darker edge shows below the box.
    float lip = 0;
    /// By default a shade of `color`.
    std::optional<Color> lipColor;
    /// How far the object has been pushed down onto its lip, which stays behind.
    float sunk = 0;

    /// The part that shows, from 0 to 1.
    float fill = 1;
    FillMode fillMode = FillMode::horizontal;

private:
    void drawGraphic(DrawList& list) override;
    void drawPicture(DrawList& list, Bounds area) const;
    void drawBox(DrawList& list, Bounds area) const;
    void drawDial(DrawList& list, const Bounds& area) const;

    /// The part of the width and of the height that a straight fill shows.
    Vec2 filledPart() const;
    bool isDial() const { return fillMode == FillMode::radial && fill < 1; }
};

}  // namespace crumple
