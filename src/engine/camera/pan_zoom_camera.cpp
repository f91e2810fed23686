/*
 * Turns drags of up to two fingers into moves of the object and pinches into changes of its
 * camera's size, both clamped to the described limits.
 */
#include "engine/camera/pan_zoom_camera.h"

#include <glm/common.hpp>

#include "engine/graphics/camera.h"
#include "engine/input/physics_raycaster.h"
#include "engine/scene/schema.h"

namespace crumple {

CRUMPLE_COMPONENT(PanZoomCamera);

void PanZoomCamera::describe(Schema<PanZoomCamera>& schema) {
    schema.field("sizes", &PanZoomCamera::sizes);
    schema.field("lowest", &PanZoomCamera::lowest).required();
    schema.field("highest", &PanZoomCamera::highest).required();
}

void PanZoomCamera::onCreated() {
    pan.maxTouches = 2;
    pan.onUpdate = [this] { onPan(); };
    pinch.onUpdate = [this] { onPinch(); };
}

void PanZoomCamera::listen(bool on) {
    pan.setEnabled(on);
    pinch.setEnabled(on);
}

void PanZoomCamera::onPan() {
    // A drag that begins on an object the raycaster finds is cancelled here, before it has moved
    // the camera.
    if (pan.state() == Gesture::State::began && !PhysicsRaycaster::objectsAt(pan.start()).empty()) return pan.cancel();
    if (pan.state() != Gesture::State::executing) return;
    const Vec2 moved = object().get<Camera>().toScreen().undoScale(pan.delta());
    // Subtracting moves the camera against the drag, so that the world seems to go along with the
    // fingers.
    object().setPosition(glm::clamp(object().position() - moved, lowest, highest));
}

void PanZoomCamera::onPinch() {
    if (pinch.state() != Gesture::State::executing) return;
    float& size = object().get<Camera>().size;
    // A scale of 2 halves the size: 20 becomes 10, while 8 stops at 5 with the default limits.
    size = std::clamp(size / pinch.scale(), sizes.x, sizes.y);
}

}  // namespace crumple
