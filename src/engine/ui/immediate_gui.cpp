/*
 * Turns calls made afresh each frame into lasting widgets. In lateUpdate it takes one touch event,
 * runs onGui, and drops the slots that no call used. Each call inside onGui gets its slot from
 * `next`, which reuses the one at the same position if its kind matches. Widgets report back
 * through `fired`, which the call for that slot returns and clears, so a click or an edit is told
 * once.
 */
#include "engine/ui/immediate_gui.h"

#include "engine/graphics/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace crumple {
namespace {

constexpr Color kButtonColor{0.25f, 0.25f, 0.25f};
constexpr float kRadius = 6;
constexpr float kMargin = 12;

Text& addText(Object& object, Color color, Align align) {
    Text& text = object.add<Text>();
    text.color = color;
    text.align = align;
    text.markup = false;
    text.wrap = false;
    return text;
}

/// Makes a rounded box of an object, and gives it a child that holds a text.
Text& addCaptionedBox(Object& object, Color box, Color ink, Align align) {
    Image& image = object.add<Image>();
    image.color = box;
    image.radius = kRadius;

    Object& caption = createObject("caption", {.parent = &object});
    Rect& rect = caption.add<Rect>();
    rect.setStretch(Stretch::both);
    rect.setSize({-kMargin, 0});
    return addText(caption, ink, align);
}

}  // namespace

void ImmediateGui::picture(const GuiBox& box, const Picture& picture, Color tint) {
    Image& image = next(Kind::picture, box).object->get<Image>();
    image.image = picture;
    image.color = tint;
}

void ImmediateGui::label(const GuiBox& box, std::string_view text, Color color, float size) {
    Text& shown = next(Kind::label, box).object->get<Text>();
    shown.text = text;
    shown.color = color;
    shown.size = size;
}

// The slot keeps a click that came since the last call, and the exchange hands it over just once.
bool ImmediateGui::button(const GuiBox& box, std::string_view text, bool interactable) {
    Slot& slot = next(Kind::button, box);
    if (slot.object->name() != text) slot.object->setName(std::string(text));
    slot.object->get<Button>().interactable = interactable;
    slot.object->child(0).get<Text>().text = text;
    return std::exchange(slot.fired, false);
}

bool ImmediateGui::textField(const GuiBox& box, std::string& text, int limit) {
    Slot& slot = next(Kind::textField, box);
    auto& field = slot.object->get<InputField>();
    field.limit = limit;
    // An edit goes out to the caller before anything comes in. Otherwise the last edit of a field
    // that has just lost the focus would be overwritten with the caller's old text. While the
    // field is focused, a different text from the caller is ignored.
    if (slot.fired) {
        text = field.text();
    } else if (!field.focused() && field.text() != text) {
        field.setText(text);
    }
    return std::exchange(slot.fired, false);
}

// The slots' objects are children of the canvas and go with it, so the list is just cleared.
// Waiting events are dropped lest they turn up when it is enabled again.
void ImmediateGui::onDisabled() {
    if (canvas_) canvas_->destroy();
    canvas_ = nullptr;
    slots_.clear();
    waitingEvents_.clear();
}

// If onGui disables the component and then makes another call, `next` builds a new canvas after
// onDisabled has run. The clean-up is therefore done again, by its qualified name so that a
// subclass's override is not run twice.
void ImmediateGui::lateUpdate() {
    takeEvent();
    used_ = 0;
    onGui();
    // It may have hidden itself halfway, and gone on calling.
    running() ? dropSlotsFrom(used_) : ImmediateGui::onDisabled();
}

void ImmediateGui::takeEvent() {
    using enum GuiEvent::Kind;
    const auto fromTop = [](Vec2 point) { return Vec2{point.x, screen().size().y - point.y}; };
    const Touch* touch = input().primaryTouch();
    // Decided once, where the touch begins, and kept until the next one begins, so sliding on or
    // off a covering canvas changes nothing.
    if (touch && touch->began) touchCovered_ = coveredAt(touch->start);
    if (touch && !touch->cancelled && !touchCovered_) {
        // A touch that begins and ends within one frame queues both events: `down` is given now
        // and `up` in the next frame. A drag is queued only when nothing else waits, so drags
        // cannot pile up or overtake the others.
        if (touch->began) waitingEvents_.push_back({down, fromTop(touch->start)});
        if (touch->ended) waitingEvents_.push_back({up, fromTop(touch->position)});
        if (waitingEvents_.empty() && touch->delta() != Vec2{})
            waitingEvents_.push_back({drag, fromTop(touch->position)});
    }

    // Only the kind is reset; the position stays that of the last event.
    event_.kind = none;
    if (waitingEvents_.empty()) return;
    event_ = waitingEvents_.front();
    waitingEvents_.erase(waitingEvents_.begin());
}

// A hit on its own canvas, or on one of the same order or lower, does not count.
bool ImmediateGui::coveredAt(Vec2 screenPoint) const {
    const Object* hit = hitTest(screenPoint);
    const Canvas* canvas = hit ? hit->findInParents<Canvas>() : nullptr;
    return canvas && canvas->order > drawOrder;
}

// The reference holds only until the following call, which may grow or cut the list of slots.
ImmediateGui::Slot& ImmediateGui::next(Kind kind, const GuiBox& box) {
    if (!canvas_) {
        canvas_ = createObject("ImmediateGui");
        canvas_->add<Canvas>().order = drawOrder;
        slots_.clear();
        used_ = 0;
    }
    // Undoes the canvas's scale, so that one unit below it is one screen pixel. Set at every call,
    // it follows a change of scale.
    canvas_->setLocalScale(1 / Canvas::scale());

    // Once a kind differs, this slot and all later ones are remade. If label, button, label
    // becomes label, label, the first is kept and the other two are dropped.
    if (used_ == slots_.size() || slots_[used_].kind != kind) {
        dropSlotsFrom(used_);
        slots_.push_back({kind, createObject("field", {.parent = canvas_.get()})});
        furnish(kind, *slots_.back().object);
    }
    Slot& slot = slots_[used_++];
    const Vec2 size{box.width, box.height};
    // Turns a corner measured down from the top left into a centre measured up from the middle. On
    // a screen of 800 by 600, a box of 100 by 40 at 0, 0 lands at -350, 280.
    const Vec2 fromCentre = Vec2{box.left, box.top} + (size - Vec2(screen().size())) / 2.0f;
    slot.object->get<Rect>().setSize(size);
    slot.object->setLocalPosition({fromCentre.x, -fromCentre.y});
    return slot;
}

void ImmediateGui::furnish(Kind kind, Object& object) {
    // Holds an index rather than a pointer, since the slots move when their vector grows. At this
    // moment `used_` is the index of the slot just added.
    const auto fire = [this, index = used_] { slots_[index].fired = true; };
    object.add<Rect>();
    switch (kind) {
        case Kind::picture: object.add<Image>().keepAspect = false; break;
        case Kind::label: addText(object, kBlack, Align::left); break;
        case Kind::button:
            addCaptionedBox(object, kButtonColor, kWhite, Align::centre).size = kTextSize;
            // The caption made by addCaptionedBox is the first child, and `button` relies on that
            // too when it sets the text.
            object.add<Button>().face = object.child(0);
            object.get<Button>().clicked.connect(*this, fire);
            break;
        case Kind::textField: {
            Text& label = addCaptionedBox(object, kWhite, kBlack, Align::left);
            label.size = kTextSize;
            auto& field = object.add<InputField>();
            field.label = label;
            field.changed.connect(*this, fire);
        }
    }
}

void ImmediateGui::dropSlotsFrom(std::size_t first) {
    for (; slots_.size() > first; slots_.pop_back()) slots_.back().object->destroy();
}

}  // namespace crumple
