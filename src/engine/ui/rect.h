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

    /// Changes whenever anything that a layout reads may have, other than the tree, activity and the screen: a Rect's
    /// or a Layout's settings, or one of them starting or stopping. Widgets are laid out again only after a change.
    static std::uint32_t layoutRevision() { return layoutRevision_; }
    static void noteLayoutChange() { ++layoutRevision_; }

    /// Along a stretched axis it is added to the parent's size, so -40 leaves a margin of 20 at each end.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { set(size_, size); }
    /// From [0, 0], the parent's bottom left, to [1, 1]. Along a stretched axis the box is centred instead.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { set(anchor_, anchor); }
    /// The point of this box that the object sits on, turns about and grows from.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { set(pivot_, pivot); }
    Stretch stretch() const { return stretch_; }
    void setStretch(Stretch stretch) { set(stretch_, stretch); }

    /// In the object's own space. It follows the settings at once.
    Bounds bounds() const;
    /// The upright box around it, in canvas units under a canvas.
    Bounds placedBounds() const;
    /// Whether a point, in canvas units, is inside. Nothing is inside a box that is scaled to nothing.
    bool contains(Vec2 point) const;
    /// 1 along each stretched axis, 0 along the other.
    Vec2 stretchedAxes() const;

    /// Moves the object's origin to the anchor. A frame after any change ends with this, so call it only to read a
    /// position right after changing a size or an anchor.
    void hang();

private:
    static inline std::uint32_t layoutRevision_ = 0;

    template <class T>
    void set(T& setting, T value) {
        if (std::exchange(setting, value) != value) noteLayoutChange();
    }

    void onFieldsChanged() override { noteLayoutChange(); }
    void onPlaced() override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

    Bounds parentBounds() const;

    Vec2 size_{100, 100};
    Vec2 anchor_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Stretch stretch_ = Stretch::none;
    Ref<Rect> parent_;
    bool fillsCanvas_ = false;
    Roster<Rect>::Seat seat_;
};

/// The rule, for `Schema::check`, of a component that cannot do without a Rect on its object.
const char* needsRect(const Component& component);

}  // namespace crumple
