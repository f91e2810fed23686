#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace crumple {

enum class Stretch { none, x, y, both };

constexpr auto enumNames(Stretch) {
    return std::array{"none", "x", "y", "both"};
}

/// The box of a widget, hung in the box of the nearest Rect or Canvas above it. The object's local position is the
/// offset of the pivot from the anchor.
class Rect final : public Component {
public:
    static void describe(Schema<Rect>& schema);

    /// Along a stretched axis it is added to the parent's size, so -40 leaves a margin of 20 at each end.
    Vec2 size{100, 100};
    /// From [0, 0], the parent's bottom left, to [1, 1]. Along a stretched axis the box is centred instead.
    Vec2 anchor{0.5f, 0.5f};
    /// The point of this box that the object sits on, turns about and grows from.
    Vec2 pivot{0.5f, 0.5f};
    Stretch stretch = Stretch::none;

    /// In the object's own space. It follows the settings at once.
    Bounds bounds() const;
    /// The upright box around it, in canvas units under a canvas.
    Bounds placedBounds() const;
    /// Whether a point, in canvas units, is inside. Nothing is inside a box that is scaled to nothing.
    bool contains(Vec2 point) const;
    /// 1 along each stretched axis, 0 along the other.
    Vec2 stretchedAxes() const;

    /// Moves the object's origin to the anchor. Every frame ends with this, so call it only to read a position right
    /// after changing a size or an anchor.
    void hang();

private:
    void onPlaced() override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

    Bounds parentBounds() const;

    Ref<Rect> parent_;
    bool fillsCanvas_ = false;
    Roster<Rect>::Seat seat_;
};

/// The rule, for `Schema::check`, of a component that cannot do without a Rect on its object.
const char* needsRect(const Component& component);

}  // namespace crumple
