#pragma once

#include "engine/ui/widget.h"

namespace crumple {

class Rect;

enum class ScrollAxis { x, y, both };

constexpr auto enumNames(ScrollAxis) {
    return std::array{"x", "y", "both"};
}

/// A window, its object's Rect, on a larger child that a finger or the wheel moves. The child glides on when let go and
/// springs back from beyond its ends.
class ScrollView final : public Widget {
public:
    static void describe(Schema<ScrollView>& schema);

    Ref<Rect> content;
    ScrollAxis axis = ScrollAxis::y;

    /// The content's local position, which code may also change directly.
    Vec2 position() const;
    void setPosition(Vec2 position);
    /// The least and the greatest position at rest. Content smaller than the window rests where its pivot says.
    Bounds range() const;
    void stop() { velocity_ = {}; }
    /// Scrolls at once, and no further than needed, until something in the content shows.
    void reveal(const Rect& target);

    /// Whether it scrolls along the axis that `direction` mostly follows.
    bool movesAlong(Vec2 direction) const;
    /// Gliding too fast for anything in it to be aimed at.
    bool racing() const;

private:
    friend class Widgets;

    void onEnabled() override;
    void onDisabled() override;
    void onTouchHeld(const Touch& touch) override;
    void onTouchUp(Release how) override;

    void turnWheel(float notches);
    void glide();
    void moveBy(Vec2 shift);
    /// How far a position lies beyond the range.
    Vec2 overshoot(Vec2 position) const;
    /// 1 along each axis that scrolls.
    Vec2 freeAxes() const { return Vec2(axis != ScrollAxis::y, axis != ScrollAxis::x); }

    /// What the range and the position are worked out from.
    struct Footing {
        bool operator==(const Footing&) const = default;

        std::uint32_t layoutRevision;
        Vec2 canvas;
        Vec2 position;
        Vec2 scale;
        Vec2 origin;
    };
    Footing footing() const;

    Vec2 velocity_;
    /// Where it came to rest, within its range: until that changes, a glide changes nothing.
    std::optional<Footing> rest_;
    Roster<ScrollView>::Seat seat_;
};

}  // namespace crumple
