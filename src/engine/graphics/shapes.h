#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/drawable.h"

namespace crumple {

/// A filled mesh: the polygon `points`, or else a box of `size` with corners of `radius`, or else a circle of `radius`.
class Shape final : public Drawable {
public:
    static void describe(Schema<Shape>& schema);

    void draw(DrawList& list) override;
    void setPoints(std::vector<Vec2> outline);

    std::optional<Vec2> size;
    float radius = 0;
    Vec2 offset;  ///< Of a box or a circle.
    float outline = 0;
    Color outlineColor = kBlack;

private:
    std::vector<Vec2> points;
    std::vector<int> triangles;
};

/// A line through points, with round ends.
class Line final : public Drawable {
public:
    static void describe(Schema<Line>& schema);

    void draw(DrawList& list) override;

    std::vector<Vec2> points;
    float width = 0.1f;
    bool closed = false;
};

/// A flash that brightens what is under it.
class Light final : public Drawable {
public:
    static void describe(Schema<Light>& schema);

    void draw(DrawList& list) override;

    float intensity = 1;
    float range = 5;
};

}  // namespace crumple
