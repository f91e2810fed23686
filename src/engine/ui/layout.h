#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace crumple {

class Rect;

/// Base of the components that place their object's active children that have a Rect, from the top left.
class Layout : public Component {
public:
    static void describe(Schema<Layout>& schema);

    // Code that changes these while it runs calls `Rect::noteLayoutChange`.
    Vec2 spacing;
    Vec2 padding;
    /// Where the children sit in room that is left over, from [0, 0], bottom left, to [1, 1].
    Vec2 align{0.5f, 0.5f};
    /// Sizes the object's Rect to hold the children, except along a stretched axis.
    bool fit = false;

    /// A frame after any change ends with this, so call it only to read a position right after changing the children.
    void arrange();

protected:
    /// Children fill a line of `length` cells, downwards or across, before they start the next.
    struct Lines {
        int length;
        bool downwards;
    };
    virtual Lines lines() const = 0;

private:
    void onPlaced() override;
    void onEnabled() override;
    void onDisabled() override;
    void onFieldsChanged() override;

    void gatherItems();

    // Kept only to save allocating them each frame.
    std::vector<Rect*> items_;
    std::vector<float> widths_;
    std::vector<float> heights_;
    Roster<Layout>::Seat seat_;
};

/// Lines its children up, left to right or top to bottom.
class Row final : public Layout {
public:
    static void describe(Schema<Row>& schema);

    bool vertical = false;

private:
    Lines lines() const override { return {1, !vertical}; }
};

/// Sets its children in a table of so many columns, which grows downwards, or so many rows, which grows to the right.
class Grid final : public Layout {
public:
    static void describe(Schema<Grid>& schema);

    int columns = 0;
    int rows = 0;

private:
    Lines lines() const override { return {std::max({columns, rows, 1}), rows > 0}; }
};

}  // namespace crumple
