/*
 * Moves its object each frame to the world position that matches the widget's place on the canvas.
 */
#include "game/shared/widget_shadow.h"

#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace crumple {

CRUMPLE_COMPONENT(WidgetShadow);

void WidgetShadow::describe(Schema<WidgetShadow>& schema) {
    // Required because `lateUpdate` uses it without a null check.
    schema.field("widget", &WidgetShadow::widget).required();
}

void WidgetShadow::lateUpdate() {
    object().setPosition(Canvas::toWorld(widget->position()));
}

}  // namespace crumple
