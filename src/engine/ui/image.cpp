/*
 * Draws a box, or a picture in it, and only the part that the fill shows. A straight fill works
 * through filledPart, while a radial one below 1 makes a dial, whose edge comes from Sweep. A
 * picture's dial is drawn whole and then cut by cutLastQuad; a plain one is drawn from its sweep
 * at once.
 */
#include "engine/ui/image.h"

#include <glm/common.hpp>

#include "engine/scene/schema.h"
#include "engine/ui/rect.h"

namespace crumple {
namespace {

constexpr Color kLipShade{0.78f, 0.76f, 0.74f};
/// A multiple of eight, so that a square's corners are among the points of its sweep.
constexpr int kSweepSteps = 72;

/// The edge of a rounded square from -1 to 1, clockwise from the top for a fraction of a turn, stretched over a box.
class Sweep {
public:
    // Each step turns 5 degrees clockwise, and the last point is held at the exact fraction: 0.26
    // gives 18.72 steps, so points 0 to 18 and one more at 18.72. A fraction of 1 gives 73 points,
    // which with the centre just fill the array, so it must not be greater.
    Sweep(const Bounds& box, float radius, float fraction) {
        const Vec2 half = box.size() / 2.0f;
        const float rounding = clamp01(radius / std::min(half.x, half.y));
        const float steps = fraction * kSweepSteps;
        points_[count_++] = box.centre();
        for (int i = 0; i < steps + 1; ++i) {
            const Vec2 direction = directionOf(90 - std::min<float>(i, steps) * 360 / kSweepSteps);
            points_[count_++] = box.centre() + direction * reach(direction, rounding) * half;
        }
    }

    /// The centre, then the arc.
    std::span<const Vec2> sector() const { return std::span(points_).first(count_); }
    std::span<const Vec2> arc() const { return sector().subspan(1); }

private:
    // The distance from the centre to the edge along a direction of length 1. Where the ray meets
    // the straight part of a side, that is `toSide`; otherwise it is where the ray leaves the
    // circle around the corner's centre. With a rounding of 0.5, the diagonal gives 0.707 + 0.5 =
    // 1.207.
    static float reach(Vec2 direction, float rounding) {
        const Vec2 d{std::abs(direction.x), std::abs(direction.y)};
        const float toSide = 1 / std::max(d.x, d.y);
        const Vec2 corner(1 - rounding);
        if (std::min(d.x, d.y) * toSide <= corner.x) return toSide;
        const float aside = cross(d, corner);
        return dot(d, corner) + std::sqrt(std::max(rounding * rounding - aside * aside, 0.0f));
    }

    std::array<Vec2, kSweepSteps + 2> points_;
    std::size_t count_ = 0;
};

/// Cuts the quad that was added last down to a sector of it.
void cutLastQuad(DrawList& list, float fraction) {
    const int first = static_cast<int>(list.vertices.size()) - 4;
    const DrawList::Vertex topLeft = list.vertices[first];
    const DrawList::Vertex bottomRight = list.vertices[first + 2];
    const DrawList::Vertex bottomLeft = list.vertices[first + 3];
    list.vertices.resize(first);
    list.indices.resize(list.indices.size() - 6);

    const Sweep sweep({{0, 0}, {1, 1}}, 0, fraction);
    for (const Vec2& point : sweep.sector()) {
        const auto at = [&](Vec2 DrawList::Vertex::*part) {
            // The sweep's points run from 0 to 1 across the quad, from its bottom left, so
            // position and uv blend alike and the picture stays in place.
            return blend(bottomLeft.*part, bottomRight.*part, point.x) + (topLeft.*part - bottomLeft.*part) * point.y;
        };
        const int index = static_cast<int>(list.vertices.size());
        list.vertices.push_back({at(&DrawList::Vertex::position), topLeft.color, at(&DrawList::Vertex::uv)});
        // A fan around the centre, which is at `first`. The centre and the first point of the arc
        // make no triangle yet.
        if (index >= first + 2) list.indices.insert(list.indices.end(), {first, index - 1, index});
    }
}

Bounds inset(const Bounds& box, float by) {
    return {box.min + by, box.max - by};
}

}  // namespace

CRUMPLE_COMPONENT(Image);

void Image::describe(Schema<Image>& schema) {
    schema.inherit<Graphic>();
    schema.field("image", &Image::image);
    schema.field("keepAspect", &Image::keepAspect);
    schema.field("radius", &Image::radius);
    schema.field("outline", &Image::outline);
    schema.field("outlineColor", &Image::outlineColor);
    schema.field("lip", &Image::lip);
    schema.field("lipColor", &Image::lipColor);
    schema.field("fill", &Image::fill);
    schema.field("fillMode", &Image::fillMode);
    schema.check(needsRect);
}

void Image::drawGraphic(DrawList& list) {
    const Bounds area = box().value_or(Bounds{});
    // Written so that a fill that is not a number draws nothing either.
    if (!(fill > 0) || area.size().x <= 0 || area.size().y <= 0) return;
    if (image) {
        drawPicture(list, area);
    } else if (isDial()) {
        drawDial(list, area);
    } else {
        drawBox(list, area);
    }
}

void Image::drawPicture(DrawList& list, Bounds area) const {
    if (keepAspect) {
        // A picture of 50 by 50 in an area of 200 by 100 has ratios 4 and 2; the smaller makes it
        // 100 by 100, centred.
        const Vec2 ratio = area.size() / image.size();
        area = Bounds::around(area.centre(), image.size() * std::min(ratio.x, ratio.y));
    }
    const std::size_t before = list.vertices.size();
    list.picture(image, area, color, filledPart());
    // If no vertices were added, the last quad in the list would be somebody else's.
    if (isDial() && list.vertices.size() > before) cutLastQuad(list, fill);
}

void Image::drawBox(DrawList& list, Bounds area) const {
    // Taken from the whole box, before the fill shortens it, so that the corners keep their shape
    // as a bar runs down.
    const float rounding = std::min({radius, area.size().x / 2, area.size().y / 2});
    area.max = area.min + area.size() * filledPart();
    // A bar too short for its two round ends shrinks to a dot rather than poking out of its track.
    const Vec2 lack = glm::max(2 * rounding - area.size(), Vec2{});
    area = Bounds::around(area.centre(), area.size() - Vec2{lack.y, lack.x});

    // The object itself moves down by `sunk`, so the lip is drawn that much nearer to seem to stay
    // put: a lip of 8 sunk by 3 shows 5.
    if (const Vec2 drop{0, lip - sunk}; drop.y > 0) {
        const Color shade = lipColor ? lipColor->withAlpha(lipColor->a * color.a) : color * kLipShade;
        const Bounds below{area.min - drop, area.max - drop};
        // An opaque face hides all of its lip that lies above where its own lower corners begin.
        if (color.a * list.state.opacity >= 1) {
            list.roundedRectBelow(below, rounding, shade, area.min.y + rounding);
        } else {
            list.roundedRect(below, rounding, shade);
        }
    }
    list.roundedRect(area, rounding, color);
    // The line runs half its width inside the edge, so that its outer side meets the edge. A box
    // no thicker than the line gets none.
    if (outline > 0 && std::min(area.size().x, area.size().y) > outline) {
        list.line(list.roundedOutline(inset(area, outline / 2), rounding - outline / 2), outline, outlineColor, true);
    }
}

void Image::drawDial(DrawList& list, const Bounds& area) const {
    list.polygon(Sweep(area, radius, fill).sector(), color);
    if (outline <= 0) return;
    const Sweep rim(inset(area, outline / 2), radius - outline / 2, fill);
    list.line(rim.arc(), outline, outlineColor);
    // The rim is an open line, unlike a box's outline, so circles round off its two ends.
    for (const Vec2& end : {rim.arc().front(), rim.arc().back()}) list.circle(end, outline / 2, outlineColor);
}

// A radial fill gives 1 for both, which leaves the cutting to the dial.
Vec2 Image::filledPart() const {
    return {fillMode == FillMode::horizontal ? clamp01(fill) : 1, fillMode == FillMode::vertical ? clamp01(fill) : 1};
}

}  // namespace crumple
