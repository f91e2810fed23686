#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace crumple {

class Picture;

/// A box in screen pixels, measured from the top left.
struct GuiBox {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    bool contains(Vec2 p) const { return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height; }
};

/// What the primary finger did, in screen pixels from the top left.
struct GuiEvent {
    enum class Kind { none, down, drag, up };

    Kind kind = Kind::none;
    Vec2 position;
};

/// Base of a component that states what it shows afresh every frame, by default over all the canvases. Ordinary widgets
/// stand in for its calls, matched by their order, so they look and are touched like any others: a touch that begins on
/// a canvas drawn over them is not its to see.
class ImmediateGui : public Component {
protected:
    static constexpr int kOverAll = 10000;

    /// The order of the canvas that it draws on. Set it before the first call.
    int drawOrder = kOverAll;

    /// Once a frame, after `update`, whether or not the frame is drawn.
    virtual void onGui() = 0;

    /// One a frame, wherever the finger is: the second half of a very quick tap comes a frame late.
    const GuiEvent& event() const { return event_; }

    /// Stretched over the box. Without a picture it is a plain box of that colour.
    void picture(const GuiBox& box, const Picture& picture, Color tint = kWhite);
    void label(const GuiBox& box, std::string_view text, Color color = kBlack, float size = kTextSize);
    /// True if it was clicked in this frame.
    bool button(const GuiBox& box, std::string_view text, bool interactable = true);
    /// True if the player changed `text` in this frame. While they type, the field shows what they typed.
    bool textField(const GuiBox& box, std::string& text, int limit = 0);

    // A class that overrides these calls them too.
    void onDisabled() override;

private:
    static constexpr float kTextSize = 20;

    enum class Kind { picture, label, button, textField };
    struct Slot {
        Kind kind;
        Ref<Object> object;
        bool fired = false;
    };

    void lateUpdate() final;
    void takeEvent();
    /// Whether a canvas drawn over this one stops a touch there.
    bool coveredAt(Vec2 screenPoint) const;
    /// The stand-in for the next call, put in its box.
    Slot& next(Kind kind, const GuiBox& box);
    void furnish(Kind kind, Object& object);
    void dropSlotsFrom(std::size_t first);

    Ref<Object> canvas_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    GuiEvent event_;
    bool touchCovered_ = false;
    std::vector<GuiEvent> waitingEvents_;
};

}  // namespace crumple
