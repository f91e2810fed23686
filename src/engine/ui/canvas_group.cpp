/*
 * Registers the group's fields and looks up the group that applies to an object itself, without
 * searching its parents.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/schema.h"
#include "engine/ui/component_kind.h"

namespace crumple {

CRUMPLE_COMPONENT(CanvasGroup);

void CanvasGroup::describe(Schema<CanvasGroup>& schema) {
    schema.field("alpha", &CanvasGroup::alpha);
    schema.field("interactable", &CanvasGroup::interactable);
    schema.field("blocksTouches", &CanvasGroup::blocksTouches);
}

const CanvasGroup* CanvasGroup::on(const Object& object) {
    const auto* group = findFinal<CanvasGroup>(object);
    // A disabled group counts as none, so callers need not check.
    return group && group->enabled() ? group : nullptr;
}

}  // namespace crumple
