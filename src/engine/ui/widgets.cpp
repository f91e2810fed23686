#include "engine/ui/widgets.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

namespace crumple {
namespace {

/// How far, in canvas units, a finger moves before a press becomes a scroll.
constexpr float kScrollThreshold = 12;

/// The nearest usable scroll view around an object that moves along `direction`, or else the nearest at all.
ScrollView* scrollViewAround(const Object* object, Vec2 direction = {}) {
    ScrollView* nearest = nullptr;
    for (; object; object = object->parent()) {
        auto* view = object->find<ScrollView>();
        if (!view || !view->usable()) continue;
        if (view->movesAlong(direction)) return view;
        if (!nearest) nearest = view;
    }
    return nearest;
}

}  // namespace

void Widgets::update() {
    std::erase_if(grips_, [](const Grip& grip) { return !input().findTouch(grip.touch); });
    for (const Touch& touch : input().touches()) {
        if (touch.began) begin(touch);
        if (const auto grip = std::ranges::find(grips_, touch.id, &Grip::touch); grip != grips_.end()) {
            follow(*grip, touch);
        }
    }

    if (input().wheel() != 0) {
        if (ScrollView* view = scrollViewAround(hitTest(input().pointer()))) view->turnWheel(input().wheel());
    }
    world().roster<ScrollView>().forEach([](ScrollView& view) { view.glide(); });

    if (focus_ && !focus_->usable()) focus_ = nullptr;
    for (const Keystroke& stroke : input().keystrokes()) {
        if (focus_) focus_->onKeystroke(stroke);
    }
}

void Widgets::layOut() {
    // A pass that changes something is followed by another, as a pass after each frame would, until one changes
    // nothing.
    const LaidOut now{Rect::layoutRevision(), Canvas::size()};
    if (std::exchange(laidOut_, now) == now) return;
    world().roster<Layout>().forEach([](Layout& layout) { layout.arrange(); });
    world().roster<Rect>().forEach([](Rect& rect) { rect.hang(); });
}

bool Widgets::took(const Touch& touch) const {
    return std::ranges::find(grips_, touch.id, &Grip::touch) != grips_.end();
}

void Widgets::begin(const Touch& touch) {
    Object* hit = hitTest(touch.start);
    Widget* widget = widgetOf(hit);
    if (widget != focus_.get()) focus_ = nullptr;
    if (!hit) return;

    Grip& grip = grips_.emplace_back(Grip{touch.id, hit});
    ScrollView* view = scrollViewAround(hit);
    // A finger that catches a racing list wants to stop it, not to press whatever is passing.
    const bool caught = view && view->racing();
    if (view) view->stop();
    if (widget && widget != view && widget->usable() && !caught) hold(grip, *widget, touch);
}

void Widgets::follow(Grip& grip, const Touch& touch) {
    if (grip.mayScroll && distance(touch.start, touch.position) > kScrollThreshold * Canvas::scale()) {
        startScrolling(grip, touch);
    }
    if (!grip.holder) return;
    if (touch.cancelled || !grip.holder->usable() || !grip.holder->keeps(touch)) {
        return release(grip, Widget::Release::lost);
    }
    grip.holder->onTouchHeld(touch);
    if (touch.ended) release(grip, Widget::Release::lifted);
}

void Widgets::startScrolling(Grip& grip, const Touch& touch) {
    grip.mayScroll = false;
    ScrollView* view = scrollViewAround(grip.hit.get(), touch.position - touch.start);
    if (!view) return;
    release(grip, Widget::Release::lost);
    hold(grip, *view, touch);
}

void Widgets::hold(Grip& grip, Widget& widget, const Touch& touch) {
    if (std::exchange(widget.held_, true)) return;
    grip.holder = widget;
    grip.mayScroll &= widget.yieldsToScrolling();
    widget.onTouchDown(touch);
}

void Widgets::release(Grip& grip, Widget::Release how) {
    Widget* widget = std::exchange(grip.holder, nullptr).get();
    if (!widget) return;
    widget->held_ = false;
    widget->onTouchUp(how);
}

}  // namespace crumple
