#include "engine/ui/query.h"

#include <glm/common.hpp>

#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace crumple {
namespace {

/// Anything fainter or smaller than this is as good as hidden.
constexpr float kLeastNoticed = 0.02f;

Bounds wholeCanvas() {
    return Bounds::around({}, Canvas::size());
}

Bounds common(const Bounds& a, const Bounds& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool isEmpty(const Bounds& box) {
    return box.min.x > box.max.x || box.min.y > box.max.y;
}

/// What the screen and the clips above it leave of an object's box. With `scrolled`, of the box that it would have
/// if every scroll view showed it.
Bounds shownPart(const Object& object, bool scrolled) {
    const Rect* rect = object.find<Rect>();
    Bounds box = rect ? rect->placedBounds() : Bounds::around(object.position(), {});
    for (const Object* above = object.parent(); above && !isEmpty(box); above = above->parent()) {
        const Rect* clip = Clip::on(*above);
        if (!clip) continue;
        box = scrolled && above->find<ScrollView>() ? clip->placedBounds() : common(box, clip->placedBounds());
    }
    return common(box, wholeCanvas());
}

template <class Visit>
void visitUnfaded(Object& object, float opacity, Visit& visit) {
    if (const CanvasGroup* group = CanvasGroup::on(object)) opacity *= group->alpha;
    const Vec2 scale = glm::abs(object.transform().scale());
    if (std::min({opacity, scale.x, scale.y}) < kLeastNoticed) return;
    visit(object, opacity);
    for (Object* child : object.children()) {
        if (Canvas::reaches(*child)) visitUnfaded(*child, opacity, visit);
    }
}

template <class Visit>
void visitUnfaded(Visit visit) {
    for (Canvas* canvas : Canvas::backToFront()) visitUnfaded(canvas->object(), 1, visit);
}

}  // namespace

std::vector<Widget*> visibleWidgets() {
    std::vector<Widget*> found;
    visitUnfaded([&](const Object& object, float) {
        Widget* widget = object.find<Widget>();
        if (!widget || !widget->usable() || object.find<ScrollView>()) return;
        if (!isEmpty(shownPart(object, /*scrolled=*/true))) found.push_back(widget);
    });
    return found;
}

Vec2 placeOnScreen(const Widget& widget) {
    return Canvas::toScreen(shownPart(widget.object(), /*scrolled=*/false).centre());
}

bool isReachable(const Widget& widget) {
    return widget.usable() && !isEmpty(shownPart(widget.object(), /*scrolled=*/false)) &&
           widgetOf(hitTest(placeOnScreen(widget))) == &widget;
}

void scrollIntoView(const Widget& widget) {
    for (const Object* above = widget.object().parent(); above; above = above->parent()) {
        if (auto* view = above->find<ScrollView>(); view && view->usable()) view->reveal(widget.object().get<Rect>());
    }
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    visitUnfaded([&](const Object& object, float opacity) {
        const auto* label = object.find<Text>();
        if (!label || !label->running() || label->color.a * opacity < kLeastNoticed) return;
        std::string text = encodeUtf8(StyledText(label->text, label->markup).characters);
        if (!text.empty() && !isEmpty(shownPart(object, /*scrolled=*/false))) texts.push_back(std::move(text));
    });
    return texts;
}

}  // namespace crumple
