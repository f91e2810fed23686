/*
 * Finds what a touch lands on by walking the canvases from front to back, and the objects of each
 * depth first, so that the first hit is the topmost. What is hit need not be a widget, so widgetOf
 * climbs from it to the nearest running one.
 */
#include "engine/ui/hit_test.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/widget.h"

namespace crumple {
namespace {

Widget* runningWidgetOn(const Object& object) {
    Widget* widget = object.find<Widget>();
    return widget && widget->running() ? widget : nullptr;
}

bool stopsTouches(const Object& object) {
    const auto* graphic = object.find<Graphic>();
    return (graphic && graphic->running() && graphic->blocksTouches) || runningWidgetOn(object);
}

Object* hitWithin(Object& object, Vec2 point) {
    // This check and the next rule out the whole subtree, not just the object itself.
    if (const CanvasGroup* group = CanvasGroup::on(object); group && !group->blocksTouches) return nullptr;
    if (const Rect* clip = Clip::on(object); clip && !clip->contains(point)) return nullptr;

    // The last child is tried first and the object itself after all of them. A child can thus be
    // hit outside its parent's Rect, unless a Clip forbids it.
    for (int i = object.childCount() - 1; i >= 0; --i) {
        Object& child = object.child(i);
        if (!Canvas::reaches(child)) continue;
        if (Object* hit = hitWithin(child, point)) return hit;
    }
    const Rect* rect = object.find<Rect>();
    return rect && rect->contains(point) && stopsTouches(object) ? &object : nullptr;
}

}  // namespace

Object* hitTest(Vec2 screenPoint) {
    const std::vector<Canvas*> canvases = Canvas::backToFront();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Object* hit = hitWithin((*canvas)->object(), Canvas::fromScreen(screenPoint))) return hit;
    }
    return nullptr;
}

Widget* widgetOf(const Object* hit) {
    for (; hit; hit = hit->parent()) {
        if (Widget* widget = runningWidgetOn(*hit)) return widget;
    }
    return nullptr;
}

}  // namespace crumple
