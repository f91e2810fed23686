/*
 * Builds a platform from two opposite corners, placed at their centroid and sized by their
 * difference. The first corner stays where the drag began while the second follows the finger.
 * Adding the first also starts a routine that keeps the collider off until `BadLogic::FinishDraw`
 * is set.
 */
#include "game/editor/drawn_platform.h"

#include <glm/common.hpp>

#include "engine/graphics/shapes.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "game/editor/util_shape.h"
#include "game/shared/round_state.h"

namespace crumple {
namespace {

/// A fast ragdoll would pass through anything thinner.
constexpr float kLeastSide = 0.5f;

}  // namespace

CRUMPLE_COMPONENT(DrawRectangle);

void DrawRectangle::describe(Schema<DrawRectangle>& schema) {
    schema.field("colliderSize", &DrawRectangle::colliderSize);
}

void DrawRectangle::AddVertex(Vec2 vertex) {
    if (ShapeFinished()) return;
    if (_vertices.empty()) startRoutine(SavePos());
    _vertices.push_back(vertex);
    UpdateShape(vertex);
}

void DrawRectangle::UpdateShape(Vec2 newVertex) {
    // With a single corner there is no `_vertices[1]` to measure against.
    if (!ShapeFinished()) return;
    _vertices.back() = newVertex;
    object().setPosition(UtilShape::Centroid(_vertices));
    resize(_vertices[1] - _vertices[0]);
}

Routine DrawRectangle::SavePos() {
    object().get<BoxCollider>().setEnabled(false);
    co_await until([] { return BadLogic::FinishDraw.get(); });
    object().get<BoxCollider>().setEnabled(true);
}

void DrawRectangle::resize(Vec2 size) {
    // The corners may come in any order: a drag of (-3, 0.2) gives a size of 3 by 0.5, outlined
    // from (-1.5, -0.25) to (1.5, 0.25).
    colliderSize = glm::max(UtilShape::Abs(size), kLeastSide);
    object().get<BoxCollider>().setSize(colliderSize);
    object().get<Shape>().setPoints(RectangleMesh(-colliderSize / 2.0f, colliderSize / 2.0f));
}

}  // namespace crumple
