/*
 * Draws a graphic, then lets each running MeshModifier on the same object rework just the vertices
 * that this draw added.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/schema.h"
#include "engine/ui/component_kind.h"
#include "engine/ui/rect.h"

namespace crumple {

void Graphic::describe(Schema<Graphic>& schema) {
    schema.inherit<Drawable>();
    schema.field("blocksTouches", &Graphic::blocksTouches);
}

void Graphic::draw(DrawList& list) {
    // Vertices before this index belong to what was drawn earlier, so no modifier is given them.
    const std::size_t first = list.vertices.size();
    drawGraphic(list);
    object().forEachComponent([&](Component& component) {
        auto* modifier = componentAs<MeshModifier>(component);
        if (modifier && modifier->running()) modifier->modifyMesh(std::span(list.vertices).subspan(first));
    });
}

std::optional<Bounds> Graphic::box() const {
    const Rect* rect = findFinal<Rect>(object());
    return rect ? std::optional(rect->bounds()) : std::nullopt;
}

}  // namespace crumple
