#pragma once

#include "engine/ui/widget.h"

namespace crumple {

/// Hands each frame's input to the widgets, and lays them out.
class Widgets : public Current<Widgets> {
public:
    void update();
    /// Once everything has moved, and before it is drawn; only after something that the layout reads has changed.
    void layOut();

    /// Whether a touch began on something that stops touches, and so is not the world's.
    bool took(const Touch& touch) const;

    /// The widget that typing goes to, until a touch elsewhere; or null. The app takes text while there is one.
    Widget* focus() const { return focus_.get(); }
    void setFocus(Widget* widget) { focus_ = widget; }

private:
    /// A touch that began on a canvas.
    struct Grip {
        int touch;
        Ref<Object> hit;
        Ref<Widget> holder = {};
        bool mayScroll = true;
    };

    void begin(const Touch& touch);
    void follow(Grip& grip, const Touch& touch);
    void startScrolling(Grip& grip, const Touch& touch);
    void hold(Grip& grip, Widget& widget, const Touch& touch);
    void release(Grip& grip, Widget::Release how);

    /// What the last layout was made for.
    struct LaidOut {
        bool operator==(const LaidOut&) const = default;

        std::uint32_t revision = 0;
        Vec2 canvas;
    };

    std::vector<Grip> grips_;
    Ref<Widget> focus_;
    std::optional<LaidOut> laidOut_;
};

inline Widgets& widgets() {
    return Widgets::current();
}

}  // namespace crumple
