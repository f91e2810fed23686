/*
 * Turns drags into a platform while drawing mode is on. Enabling clears `BadLogic::FinishDraw` and
 * disabling sets it, and a new platform waits for that flag before its collider comes back on. A
 * drag's `began` spawns the platform, `executing` moves its last corner, and the other states give
 * the fingers back to the editor's tools and swap the two buttons.
 */
#include "game/editor/draw_controller.h"

#include "engine/graphics/camera.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/schema.h"
#include "game/editor/drawn_platform.h"
#include "game/editor/item_placer.h"
#include "game/shared/round_state.h"

namespace crumple {

CRUMPLE_COMPONENT(DrawController);

void DrawController::describe(Schema<DrawController>& schema) {
    schema.field("ActiveBtn", &DrawController::ActiveBtn).required();
    schema.field("DisActiveBtn", &DrawController::DisActiveBtn).required();
    schema.field("RectanglePrefab", &DrawController::RectanglePrefab).required();
    schema.field("MinimumSpeedBeforeThresholdUnitsIsReEnabled",
                 &DrawController::MinimumSpeedBeforeThresholdUnitsIsReEnabled);
    schema.field("MinimumTimeBeforeThresholdUnitsIsEnabled", &DrawController::MinimumTimeBeforeThresholdUnitsIsEnabled);
}

void DrawController::onEnabled() {
    // With a round in play the gesture is not set up, and the flag keeps its value.
    if (BadLogic::isPlayCustomize) return;
    BadLogic::FinishDraw = false;
    pan.restSpeed = MinimumSpeedBeforeThresholdUnitsIsReEnabled;
    pan.restSeconds = MinimumTimeBeforeThresholdUnitsIsEnabled;
    pan.onUpdate = [this] { Pan_Updated(); };
    pan.setEnabled(true);
}

void DrawController::onDisabled() {
    BadLogic::FinishDraw = true;
    // Without this, the first drag after drawing is turned on again would reshape the old platform
    // instead of making a new one.
    CurrentShapeToDraw = nullptr;
    pan.setEnabled(false);
}

void DrawController::Pan_Updated() {
    switch (pan.state()) {
        case Gesture::State::began: return AddShapeVertex(Camera::main()->screenToWorld(pan.start()));
        case Gesture::State::executing: return UpdateShapeVertex(Camera::main()->screenToWorld(pan.focus()));
        default: return FinishDraw();
    }
}

void DrawController::AddShapeVertex(Vec2 position) {
    // This comes before the early return because a drag that only reshapes must also stop the
    // camera and the dragging of pieces.
    CustomItems::Instance->ReActiveDraw();
    if (CurrentShapeToDraw || !CustomItems::Instance->mayAddPiece()) return;
    // Every corner starts at the touched point, so the shape counts as finished at once and later
    // moves shift only its last corner.
    CurrentShapeToDraw = objectPool().spawn(RectanglePrefab).get<DrawShape>();
    while (!CurrentShapeToDraw->ShapeFinished()) CurrentShapeToDraw->AddVertex(position);
}

void DrawController::UpdateShapeVertex(Vec2 position) {
    if (CurrentShapeToDraw) CurrentShapeToDraw->UpdateShape(position);
}

void DrawController::FinishDraw() {
    if (!running()) return;
    CustomItems::Instance->DisActiveDraw();
    ActiveBtn->setActive(false);
    DisActiveBtn->setActive(true);
}

}  // namespace crumple
