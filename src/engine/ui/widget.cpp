#include "engine/ui/widget.h"

#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect.h"

namespace crumple {

void Widget::describe(Schema<Widget>& schema) {
    schema.field("interactable", &Widget::interactable);
    schema.action("setInteractable", &Widget::setInteractable);
    schema.check(needsRect);
}

bool Widget::usable() const {
    if (!running() || !interactable) return false;
    for (const Object* at = &object(); at; at = at->parent()) {
        if (const CanvasGroup* group = CanvasGroup::on(*at); group && !group->interactable) return false;
    }
    return true;
}

std::vector<std::string> Widget::actions() const {
    std::vector<std::string> names;
    for (const Call& call : boundCalls()) names.push_back(call.name());
    if (names.empty()) names.push_back(object().name());
    return names;
}

bool Widget::isNear(const Touch& touch) const {
    constexpr float kSlack = 32;
    const Bounds box = object().get<Rect>().placedBounds();
    // Scaling to nothing is a way to hide, and what is hidden cannot be clicked by a finger that came before.
    if (const Vec2 scale = object().transform().scale(); scale.x * scale.y == 0) return false;
    // A graphic that sticks out of the Rect counts too, so a finger that has barely moved is always near.
    return distance(touch.start, touch.position) < kSlack * Canvas::scale() ||
           Bounds::around(box.centre(), box.size() + 2 * kSlack).contains(Canvas::fromScreen(touch.position));
}

Vec2 Widget::toLocal(Vec2 screenPoint) const {
    return object().transform().undo(Canvas::fromScreen(screenPoint));
}

}  // namespace crumple
