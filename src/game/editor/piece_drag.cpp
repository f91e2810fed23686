/*
 * Drags a piece with one or two fingers. The pan takes the piece under its starting point, unless
 * that point is on the rotate handle, and cancels itself if there is none to take. The piece then
 * follows the fingers' focus at a steady offset, drawn in front until the pan ends.
 */
#include "game/editor/piece_drag.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/scene/schema.h"
#include "game/editor/piece_handles.h"

namespace crumple {
namespace {

// Added on taking a piece and subtracted on release, so its parts keep their order among
// themselves: 3 becomes 1003, then 3 again.
constexpr int kRaisedOrder = 1000;
constexpr float kStartThreshold = 2;

}  // namespace

CRUMPLE_COMPONENT(CustomizeControlItems);

void CustomizeControlItems::describe(Schema<CustomizeControlItems>& schema) {
    schema.field("BringToFront", &CustomizeControlItems::BringToFront);
    schema.field("AllowPan", &CustomizeControlItems::AllowPan);
}

void CustomizeControlItems::onEnabled() {
    pan.maxTouches = 2;
    pan.threshold = kStartThreshold;
    // It begins at the slightest move, which must not cost a shaky finger its tap.
    pan.sharesTouches = true;
    pan.onUpdate = [this] { PanGestureUpdated(); };
    pan.setEnabled(true);
}

void CustomizeControlItems::PanGestureUpdated() {
    if (!pan.active()) return ClearStartState();
    if (pan.state() == Gesture::State::began) {
        RotateScaleControl* piece = AllowPan ? RotateScaleControl::at(pan.start()) : nullptr;
        return piece && !piece->turnsAt(pan.start()) ? SetStartState(piece->object()) : pan.cancel();
    }
    if (!_transform) return pan.cancel();
    const Camera& camera = *Camera::main();
    // The focus jumps when a finger lands or lifts, so the offset is measured from where the focus
    // was before this move. With the piece at 5 and the focus going from 4 to 4.5, the offset is 1
    // and the piece goes to 5.5.
    if (pan.touchesChanged()) panOffset = _transform->position() - camera.screenToWorld(pan.focus() - pan.delta());
    _transform->setPosition(camera.screenToWorld(pan.focus()) + panOffset);
}

void CustomizeControlItems::SetStartState(Object& piece) {
    _transform = piece;
    raise(kRaisedOrder);
}

void CustomizeControlItems::ClearStartState() {
    // The order is restored before the reference is dropped, since `raise` does nothing without a
    // piece.
    raise(-kRaisedOrder);
    _transform = nullptr;
}

void CustomizeControlItems::raise(int by) {
    if (!_transform || !BringToFront) return;
    for (Drawable* drawable : _transform->findAllInChildren<Drawable>(Search::everything)) drawable->order += by;
}

}  // namespace crumple
