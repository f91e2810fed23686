#include "engine/ui/canvas_group.h"

#include "engine/scene/schema.h"

namespace crumple {

CRUMPLE_COMPONENT(CanvasGroup);

void CanvasGroup::describe(Schema<CanvasGroup>& schema) {
    schema.field("alpha", &CanvasGroup::alpha);
    schema.field("interactable", &CanvasGroup::interactable);
    schema.field("blocksTouches", &CanvasGroup::blocksTouches);
}

const CanvasGroup* CanvasGroup::on(const Object& object) {
    const auto* group = object.find<CanvasGroup>();
    return group && group->enabled() ? group : nullptr;
}

}  // namespace crumple
