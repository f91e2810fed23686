/*
 * Places children in a table whose columns and rows are as large as their largest items. `arrange`
 * first gathers the items, then measures the cells, fits its own Rect if asked, and last sets the
 * positions; each step needs the one before. Rows and grids differ only in the Lines they give.
 * The other methods report changes to Rect, or arrange at once.
 */
#include "engine/ui/layout.h"

#include <glm/common.hpp>
#include <numeric>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"

namespace crumple {
namespace {

/// The length of the first `count` cells, each with the gap that follows it.
float lengthOf(const std::vector<float>& cells, int count, float gap) {
    // Cells of 30 and 50 with a gap of 10 come to 100 for a count of 2, and to 0 for none.
    return std::accumulate(cells.begin(), cells.begin() + count, gap * count);
}

}  // namespace

CRUMPLE_COMPONENT(Row);
CRUMPLE_COMPONENT(Grid);

void Layout::describe(Schema<Layout>& schema) {
    schema.field("spacing", &Layout::spacing);
    schema.field("padding", &Layout::padding);
    schema.field("align", &Layout::align);
    schema.field("fit", &Layout::fit);
    schema.check(needsRect);
}

void Layout::arrange() {
    gatherItems();
    const int count = static_cast<int>(items_.size());
    const Lines line = lines();
    // Rounds up, so 7 items in lines of 3 take 3 lines. With no items there is still one empty
    // line, which makes the needed size zero.
    const int lineCount = std::max((count + line.length - 1) / line.length, 1);
    const int columns = line.downwards ? lineCount : line.length;
    const int rows = line.downwards ? line.length : lineCount;
    const auto cellOf = [&](int i) {
        // With 3 rows filled downwards, item 4 goes to column 1, row 1; with 3 columns filled
        // across, it does too, but item 5 goes to column 1, row 2 in the first case and to column
        // 2, row 1 in the second.
        return line.downwards ? std::pair(i / rows, i % rows) : std::pair(i % columns, i / columns);
    };

    // An item that stretches takes its size from this Rect, and so has no say in it.
    widths_.assign(columns, 0);
    heights_.assign(rows, 0);
    for (int i = 0; i < count; ++i) {
        const auto [column, row] = cellOf(i);
        const Vec2 size = items_[i]->size() * (1.0f - items_[i]->stretchedAxes());
        widths_[column] = std::max(widths_[column], size.x);
        heights_[row] = std::max(heights_[row], size.y);
    }
    // Each length counts a gap after its last cell, so one spacing comes off.
    const Vec2 needed = Vec2{lengthOf(widths_, columns, spacing.x), lengthOf(heights_, rows, spacing.y)} - spacing;

    Rect& own = object().get<Rect>();
    // A stretched axis keeps the size it has, and the other takes what the children need.
    if (fit) own.setSize(glm::mix(needed + padding * 2.0f, own.size(), own.stretchedAxes()));
    const Bounds area = own.bounds();
    // In a width of 200 with a padding of 10 and 100 needed, 80 is left over; an align of 0.5
    // starts the cells at 10 + 40 = 50. The needed height is added because y points up and the
    // cells go down from the top.
    const Vec2 topLeft = area.min + padding + (area.size() - padding * 2.0f - needed) * align + Vec2{0, needed.y};

    for (int i = 0; i < count; ++i) {
        const auto [column, row] = cellOf(i);
        const Vec2 cell{widths_[column], heights_[row]};
        const Vec2 corner =
            topLeft + Vec2{lengthOf(widths_, column, spacing.x), -lengthOf(heights_, row, spacing.y) - cell.y};
        Rect& item = *items_[i];
        item.hang();
        const Bounds box = item.bounds();
        // Finds the move that brings the item's lower left corner to its aligned place in the
        // cell. A stretched axis then gets position zero instead.
        const Vec2 offset = corner + (cell - box.size()) * align - box.min - item.object().origin();
        item.object().setLocalPosition(offset * (1.0f - item.stretchedAxes()));
    }
}

void Layout::onPlaced() {
    Rect::noteLayoutChange();
    if (enabled()) arrange();
}

// Arranges at once, so that positions are right before the frame's end.
void Layout::onEnabled() {
    world().roster<Layout>().join(*this, seat_);
    Rect::noteLayoutChange();
    arrange();
}

void Layout::onDisabled() {
    seat_.leave();
    Rect::noteLayoutChange();
}

void Layout::onFieldsChanged() {
    Rect::noteLayoutChange();
}

void Layout::gatherItems() {
    items_.clear();
    for (int i = 0; i < object().childCount(); ++i) {
        const Object& child = object().child(i);
        Rect* rect = child.activeSelf() ? child.find<Rect>() : nullptr;
        if (!rect) continue;
        // An inner layout that fits itself to its children must settle its size first, since that
        // size is measured here. This goes down through nested ones, innermost first.
        if (auto* inner = child.find<Layout>(); inner && inner->enabled() && inner->fit) inner->arrange();
        items_.push_back(rect);
    }
}

void Row::describe(Schema<Row>& schema) {
    schema.inherit<Layout>();
    schema.field("vertical", &Row::vertical);
}

void Grid::describe(Schema<Grid>& schema) {
    schema.inherit<Layout>();
    schema.field("columns", &Grid::columns);
    schema.field("rows", &Grid::rows);
    // Exactly one of the two must be positive; an empty message means that all is well.
    schema.check([](const Grid& grid) { return (grid.columns > 0) != (grid.rows > 0) ? "" : "needs columns or rows"; });
}

}  // namespace crumple
