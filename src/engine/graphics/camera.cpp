#include "engine/graphics/camera.h"

#include "engine/graphics/screen.h"
#include "engine/scene/schema.h"

namespace crumple {

CRUMPLE_COMPONENT(Camera);

void Camera::describe(Schema<Camera>& schema) {
    schema.field("size", &Camera::size).positive();
    schema.field("background", &Camera::background);
}

Transform Camera::toScreen() const {
    const float pixelsPerUnit = screen().size().y / (2 * size);
    return Transform(screen().size() / 2.0f - object().position() * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

Bounds Camera::view() const {
    return {screenToWorld({}), screenToWorld(screen().size())};
}

}  // namespace crumple
