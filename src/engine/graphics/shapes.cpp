/*
 * Draws filled shapes, lines and glows by turning each component's fields into DrawList calls.
 * Coordinates are passed on as the fields hold them, with no transform applied here. Only Shape
 * keeps derived data between draws: the triangles of its polygon.
 */
#include "engine/graphics/shapes.h"

#include "engine/base/polygon.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/schema.h"

namespace crumple {

CRUMPLE_COMPONENT(Shape);
CRUMPLE_COMPONENT(Line);
CRUMPLE_COMPONENT(Light);

void Shape::describe(Schema<Shape>& schema) {
    schema.inherit<Drawable>();
    schema.field("points", &Shape::points);
    schema.field("size", &Shape::size);
    schema.field("radius", &Shape::radius);
    schema.field("offset", &Shape::offset);
    schema.field("outline", &Shape::outline);
    schema.field("outlineColor", &Shape::outlineColor);
}

void Shape::draw(DrawList& list) {
    if (points.empty()) {
        // A box, or a circle: what it hides of the shapes before it, such as the ground does of the sky's, is left out.
        const Bounds box = Bounds::around(offset, size.value_or(Vec2(2 * radius)));
        list.roundedPolygon(box, radius, color);
        if (outline > 0) list.line(list.roundedOutline(box, radius), outline, outlineColor, true);
        return;
    }
    // Triangulated at the first draw and kept for later ones, so whatever changes `points` must
    // also empty `triangles`, as setPoints() does.
    if (triangles.empty()) triangles = triangulate(points);
    list.polygon(points, color, triangles);
    if (outline > 0) list.line(points, outline, outlineColor, true);
}

void Shape::setPoints(std::vector<Vec2> outline) {
    points = std::move(outline);
    triangles.clear();
}

void Line::describe(Schema<Line>& schema) {
    schema.inherit<Drawable>();
    schema.field("points", &Line::points);
    schema.field("width", &Line::width);
    schema.field("closed", &Line::closed);
}

void Line::draw(DrawList& list) {
    list.line(points, width, color, closed);
    // A closed line has no ends to round, and fewer than two points make no stroke to cap.
    if (closed || points.size() < 2) return;
    for (const Vec2 end : {points.front(), points.back()}) list.circle(end, width / 2, color);
}

void Light::describe(Schema<Light>& schema) {
    schema.inherit<Drawable>();
    schema.field("intensity", &Light::intensity);
    schema.field("range", &Light::range);
}

void Light::draw(DrawList& list) {
    // Intensity scales the colour's own alpha: 0.5 at intensity 0.5 glows with 0.25.
    list.glow({}, range, color.withAlpha(color.a * intensity));
}

}  // namespace crumple
