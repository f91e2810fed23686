/*
 * Maps world units to screen pixels by one scale and an offset, worked out afresh from the
 * screen's size at each call.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/screen.h"
#include "engine/scene/schema.h"

namespace crumple {

CRUMPLE_COMPONENT(Camera);

void Camera::describe(Schema<Camera>& schema) {
    schema.field("size", &Camera::size).positive();
    schema.field("width", &Camera::width);
    schema.field("background", &Camera::background);
}

Transform Camera::toScreen() const {
    const Vec2 pixels = screen().size();
    // The smaller scale wins: with size 5 and width 12, a 900 by 1000 screen takes 75, not 100.
    const float pixelsPerUnit = width > 0 ? std::min(pixels.y / (2 * size), pixels.x / width) : pixels.y / (2 * size);
    return Transform(pixels / 2.0f - object().position() * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

Bounds Camera::view() const {
    return {screenToWorld({}), screenToWorld(screen().size())};
}

}  // namespace crumple
