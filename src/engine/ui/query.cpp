#include "engine/ui/query.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace crumple {
namespace {

/// Anything fainter or smaller than this is as good as hidden.
constexpr float kLeastNoticed = 0.02f;
/// A panel that covers at least this much of what lies under it hides it.
constexpr float kDims = 0.5f;

Bounds wholeCanvas() {
    return Bounds::around({}, Canvas::size());
}

Bounds common(const Bounds& a, const Bounds& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool isEmpty(const Bounds& box) {
    return box.min.x > box.max.x || box.min.y > box.max.y;
}

/// What the clips above an object leave of its box, or of the box that it would have if every scroll view showed it.
Bounds clippedBox(const Object& object, bool scrolled) {
    const Rect* rect = object.find<Rect>();
    Bounds box = rect ? rect->placedBounds() : Bounds::around(object.position(), {});
    for (const Object* above = object.parent(); above && !isEmpty(box); above = above->parent()) {
        const Rect* clip = Clip::on(*above);
        if (!clip) continue;
        box = scrolled && above->find<ScrollView>() ? clip->placedBounds() : common(box, clip->placedBounds());
    }
    return box;
}

/// What the screen and the clips above it leave of an object's box.
Bounds shownPart(const Object& object, bool scrolled) {
    return common(clippedBox(object, scrolled), wholeCanvas());
}

/// The room that the clips above an object and the screen leave it. Within a scroll view only the clips inside it
/// count, since the view cuts what scrolls out of it, and may cut it at the screen's edge.
Bounds roomAbove(const Object& object) {
    Bounds room{Vec2(-INFINITY), Vec2(INFINITY)};
    for (const Object* above = object.parent(); above; above = above->parent()) {
        if (above->find<ScrollView>()) return room;
        if (const Rect* clip = Clip::on(*above)) room = common(room, clip->placedBounds());
    }
    return common(room, wholeCanvas());
}

bool holds(const Bounds& outer, const Bounds& inner) {
    return outer.contains(inner.min) && outer.contains(inner.max);
}

Bounds boxOf(const Object& object) {
    const Rect* rect = object.find<Rect>();
    return rect ? rect->placedBounds() : Bounds::around(object.position(), {});
}

/// A panel that takes the whole screen hides what is below it on purpose.
bool fillsTheScreen(const Object& object) {
    return holds(boxOf(object), wholeCanvas());
}

/// What stops a finger on the points of a grid over the part of the widget that shows; the widget itself if nothing
/// else does, and null if it is hidden: under a panel over the whole screen, or under others at every point.
const Object* coverOf(const Widget& widget) {
    constexpr float kSamples[] = {0.15f, 0.5f, 0.85f};
    const Object& own = widget.object();
    const Bounds shown = shownPart(own, /*scrolled=*/false);
    const Object* cover = &own;
    bool reached = false;
    for (const float fx : kSamples) {
        for (const float fy : kSamples) {
            const Vec2 point = glm::mix(shown.min, shown.max, Vec2(fx, fy));
            const Object* hit = hitTest(Canvas::toScreen(point));
            if (!hit || hit->isWithin(own) || own.isWithin(*hit)) {
                reached |= hit != nullptr;
                continue;
            }
            const Widget* other = widgetOf(hit);
            const Object& over = other ? other->object() : *hit;
            if (own.isWithin(over)) continue;
            if (fillsTheScreen(*hit) || fillsTheScreen(over)) return nullptr;
            cover = &over;
        }
    }
    // A button on a card, say, lies wholly on the widget that it belongs with.
    if (!reached) return nullptr;
    if (cover != &own && holds(boxOf(own), boxOf(*cover))) return &own;
    return cover;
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

std::vector<std::pair<Widget*, Placed>> placedWidgets() {
    std::vector<std::pair<Widget*, Placed>> placed;
    for (Widget* widget : visibleWidgets()) {
        const Object& own = widget->object();
        if (isEmpty(shownPart(own, /*scrolled=*/false))) continue;
        const Object* cover = coverOf(*widget);
        if (!cover) continue;
        placed.push_back(
            {widget, {.box = clippedBox(own, /*scrolled=*/false), .cover = cover == &own ? nullptr : cover}});
    }
    return placed;
}

std::optional<Placed> placedUnderCanvases(const Bounds& box) {
    constexpr float kSamples[] = {0.15f, 0.5f, 0.85f};
    const Bounds shown = common(box, wholeCanvas());
    if (isEmpty(shown)) return std::nullopt;
    Placed placed{.box = box};
    bool reached = false;
    for (const float fx : kSamples) {
        for (const float fy : kSamples) {
            const Object* hit = hitTest(Canvas::toScreen(glm::mix(shown.min, shown.max, Vec2(fx, fy))));
            reached |= hit == nullptr;
            if (!hit) continue;
            const Widget* other = widgetOf(hit);
            const Object& over = other ? other->object() : *hit;
            if (fillsTheScreen(*hit) || fillsTheScreen(over)) return std::nullopt;
            placed.cover = &over;
        }
    }
    return reached ? std::optional(placed) : std::nullopt;
}

std::vector<std::pair<std::string, Placed>> placedTexts() {
    std::vector<std::pair<std::string, Placed>> placed;
    // Where the letters of each text show, in the order drawn, and what is drawn over them and hides them: a panel
    // over the whole screen, or a plain box, that covers what lies under it at least by half. A catcher of touches
    // hides nothing.
    struct Letters {
        Bounds shown;
        int drawn;
        const Object* parent;
        bool layered;
    };
    std::vector<Letters> letters;
    std::vector<std::pair<Bounds, int>> covers;
    int drawn = 0;
    visitUnfaded([&](Object& object, float opacity) {
        ++drawn;
        if (const Graphic* graphic = object.find<Graphic>();
            graphic && graphic->running() && graphic->color.a * opacity >= kDims) {
            const Image* box = dynamic_cast<const Image*>(graphic);
            if ((graphic->blocksTouches && fillsTheScreen(object)) || (box && !box->image && box->fill >= 1))
                covers.emplace_back(shownPart(object, /*scrolled=*/false), drawn);
        }
        auto* label = object.find<Text>();
        if (!label || !label->running() || label->color.a * opacity < kLeastNoticed) return;
        std::string text = encodeUtf8(StyledText(label->text, label->markup).characters);
        if (text.empty() || isEmpty(shownPart(object, /*scrolled=*/false))) return;
        std::ranges::replace(text, '\n', ' ');
        Placed where{.box = clippedBox(object, /*scrolled=*/false)};
        const std::optional<Bounds> ink = label->inkBox();
        const Bounds own = ink ? object.get<Rect>().bounds() : Bounds{};
        Bounds shown{Vec2(INFINITY), Vec2(-INFINITY)};
        if (ink && own.size().x > 0 && own.size().y > 0) {
            const Bounds placedBox = object.get<Rect>().placedBounds();
            const auto toCanvas = [&](Vec2 point) {
                return glm::mix(placedBox.min, placedBox.max, (point - own.min) / own.size());
            };
            const Bounds inked{toCanvas(ink->min), toCanvas(ink->max)};
            constexpr float kSlack = 0.5f;
            const Bounds room = roomAbove(object);
            where.clipped = !holds(Bounds{own.min - kSlack, own.max + kSlack}, *ink) ||
                            !holds(Bounds{room.min - kSlack, room.max + kSlack}, inked);
            // A line is an em high, and its capitals fill about the middle four fifths of it; the outline goes
            // around the letters, and is as much part of what shows.
            constexpr float kAboveCapitals = 0.1f;
            const float em = label->layout().size;
            const Vec2 around(label->outline * em, (label->outline - kAboveCapitals) * em);
            const Bounds outlined{toCanvas(ink->min - around), toCanvas(ink->max + around)};
            shown = common(common(outlined, where.box), wholeCanvas());
        }
        placed.emplace_back(std::move(text), where);
        letters.push_back({shown, drawn, object.parent(), label->layered});
    });
    // Letters that share less than this, in canvas units, only touch.
    constexpr float kTouching = 0.5f;
    const auto mayOverlap = [&](const Letters& a, const Letters& b) {
        return (a.layered || b.layered) && a.parent == b.parent;
    };
    const auto hidden = [&](const Letters& text) {
        return std::ranges::any_of(covers, [&](const std::pair<Bounds, int>& cover) {
            return cover.second > text.drawn && holds(cover.first, text.shown);
        });
    };
    std::vector<bool> shows;
    for (const Letters& text : letters) shows.push_back(!isEmpty(text.shown) && !hidden(text));
    for (std::size_t later = 0; later < placed.size(); ++later) {
        if (!shows[later]) continue;
        const Letters& own = letters[later];
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const Letters& other = letters[earlier];
            if (!shows[earlier] || mayOverlap(own, other)) continue;
            const Bounds shared = common(own.shown, other.shown);
            if (shared.max.x - shared.min.x > kTouching && shared.max.y - shared.min.y > kTouching) {
                placed[later].second.overlaps = placed[earlier].first;
                break;
            }
        }
    }
    return placed;
}

}  // namespace crumple
