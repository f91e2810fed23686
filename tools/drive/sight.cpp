/*
 * Works out what a person could see and tap at this moment, and puts it into words. Widgets come
 * from `visibleWidgets`, `isBoundTo` matches them to an action as a script writes it, and
 * `isUncovered` drops those that something else lies over. The search for a widget and the list of
 * the screen share that last test, so they agree on what is tappable. Nothing is remembered
 * between calls, so an answer holds only until the game moves on.
 */
#include "drive/sight.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/parse.h"
#include "engine/graphics/screen.h"
#include "engine/input/gesture.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/query.h"
#include "engine/ui/scroll_view.h"

namespace crumple {
namespace {

// Compares a call's argument with its written form, with one overload for each type that it can
// have. Numbers are compared by value, so "1.50" matches 1.5, and text that does not parse matches
// no number. Empty text stands for a call without an argument.
struct IsWrittenAs {
    std::string_view text;

    bool operator()(std::monostate) const { return text.empty(); }
    bool operator()(bool flag) const { return text == (flag ? "true" : "false"); }
    bool operator()(int number) const { return parseNumber<int>(text) == number; }
    bool operator()(float number) const { return parseNumber<float>(text) == number; }
    bool operator()(const std::string& word) const { return text == word; }
    bool operator()(Color color) const { return Color::parse(text) == color; }
};

bool isBoundTo(const Widget& widget, std::string_view action) {
    const std::vector<std::string> names = widget.actions();
    if (std::ranges::find(names, action) != names.end()) return true;

    // The first bracket ends the name, so an argument may hold brackets of its own.
    const std::size_t open = action.find('(');
    if (open == action.npos || !action.ends_with(')')) return false;
    // The 2 takes off both brackets. In "Shop.buy(3)" the size is 11 and `open` is 8, which leaves
    // one character, "3".
    const IsWrittenAs isArgument{action.substr(open + 1, action.size() - open - 2)};
    return std::ranges::any_of(widget.boundCalls(), [&](const Call& call) {
        return call.name() == action.substr(0, open) && std::visit(isArgument, call.argument());
    });
}

/// One that is scrolled out of sight cannot be hit yet, so its scroll view answers for it.
bool isUncovered(const Widget& widget) {
    if (isReachable(widget)) return true;
    const Object* parent = widget.object().parent();
    const ScrollView* view = parent ? parent->findInParents<ScrollView>() : nullptr;
    // Something lying over the scroll view, such as a dialog, is hit in its place and is not
    // within it, so the widget counts as covered.
    const Object* hit = view ? hitTest(placeOnScreen(*view)) : nullptr;
    return hit && hit->isWithin(view->object());
}

std::string inScreenFractions(const Bounds& box) {
    const Vec2 screenSize = screen().size();
    // Canvas y grows upwards, so the top left corner joins the least x with the greatest y.
    const Vec2 topLeft = Canvas::toScreen({box.min.x, box.max.y}) / screenSize;
    const Vec2 size = box.size() * Canvas::scale() / screenSize;
    // Turned over to count from the top: a top edge at 0.75 of the height is written as 0.2500.
    // `TestPlayer::onScreen` turns it back, so these numbers can serve as a script's points.
    return fmt::format("{:.4f} {:.4f} {:.4f} {:.4f}", topLeft.x, 1 - topLeft.y, size.x, size.y);
}

/// Its distinct actions, joined by commas.
std::string actionsOf(const Widget& widget) {
    const std::vector<std::string> actions = widget.actions();
    std::string joined;
    for (auto action = actions.begin(); action != actions.end(); ++action) {
        // Searches only the actions before this one. Finding none returns `action` itself, which
        // marks a first appearance, so "a", "b", "a" gives "a,b".
        if (std::find(actions.begin(), action, *action) == action) joined += (joined.empty() ? "" : ",") + *action;
    }
    return joined;
}

std::string nameOf(const Object& object) {
    const Widget* widget = object.find<Widget>();
    return widget ? actionsOf(*widget) : object.name();
}

std::vector<std::string> textsOnOneLine() {
    std::vector<std::string> texts = visibleTexts();
    for (std::string& text : texts) std::ranges::replace(text, '\n', ' ');
    return texts;
}

}  // namespace

std::vector<Widget*> tappableWidgets() {
    std::vector<Widget*> widgets = visibleWidgets();
    std::erase_if(widgets, [](const Widget* widget) { return !isUncovered(*widget); });
    return widgets;
}

Widget* findTappable(std::string_view action, int index) {
    for (Widget* widget : visibleWidgets()) {
        // The order matters: `index` goes down only for a widget that passes both tests, so
        // covered ones are not counted.
        if (isBoundTo(*widget, action) && isUncovered(*widget) && index-- == 0) return widget;
    }
    return nullptr;
}

std::string whyNotTappable(std::string_view action, int index) {
    int count = 0;
    for (const Widget* widget : visibleWidgets()) {
        // Counts every bound widget, covered or not, and goes on past the wanted one so that the
        // last message can give the total.
        if (!isBoundTo(*widget, action) || count++ != index) continue;
        const Object* cover = hitTest(placeOnScreen(*widget));
        if (cover && widgetOf(cover) != widget) return fmt::format("{} is covered by '{}'", action, cover->name());
    }
    if (count == 0) return fmt::format("no usable widget on the screen is bound to {}", action);
    return fmt::format("number {} of the {} bound to {} cannot be tapped", index, count, action);
}

bool showsText(std::string_view part) {
    return std::ranges::any_of(textsOnOneLine(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

std::string describeScreen() {
    std::string lines = fmt::format("scene {}\n", world().sceneName());
    for (const Widget* widget : tappableWidgets()) {
        const std::vector<std::string> actions = widget->actions();
        for (auto action = actions.begin(); action != actions.end(); ++action) {
            // A widget bound twice to one action gets a single line, just as `findTappable` counts
            // it once.
            if (std::find(actions.begin(), action, *action) == action) lines += fmt::format("tappable {}\n", *action);
        }
    }
    for (const std::string& text : textsOnOneLine()) lines += fmt::format("text {}\n", text);
    return lines;
}

std::string describeLayout() {
    std::string lines;
    for (const auto& [widget, placed] : placedWidgets()) {
        lines += fmt::format("tappable {} {}", actionsOf(*widget), inScreenFractions(placed.box));
        lines += placed.cover ? fmt::format(" covered by {}\n", nameOf(*placed.cover)) : "\n";
    }
    for (Object* target : Gestures::tapTargets()) {
        const Collider* collider = target->find<Collider>();
        if (!collider || !collider->running()) continue;
        const Bounds world = collider->bounds();
        const Vec2 a = Canvas::fromWorld(world.min), b = Canvas::fromWorld(world.max);
        // The corners may change sides on their way to the canvas, so the box is rebuilt from the
        // lesser and greater of each coordinate: (3, 1) and (1, 4) become (1, 1) and (3, 4).
        const std::optional<Placed> placed = placedUnderCanvases({glm::min(a, b), glm::max(a, b)});
        if (!placed) continue;
        lines += fmt::format("world {} {}", target->name(), inScreenFractions(placed->box));
        lines += placed->cover ? fmt::format(" covered by {}\n", nameOf(*placed->cover)) : "\n";
    }
    for (const auto& [text, placed] : placedTexts()) {
        lines += fmt::format("text {} {}{}", text, inScreenFractions(placed.box), placed.clipped ? " clipped" : "");
        lines += placed.overlaps.empty() ? "\n" : fmt::format(" overlapping {}\n", placed.overlaps);
    }
    return lines;
}

}  // namespace crumple
