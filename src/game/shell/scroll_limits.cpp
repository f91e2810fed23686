/*
 * Holds scrolling lists between two limits, which come from the scene, from the content's height
 * or from a table keyed by the screen's aspect. The limits are settled when the component is
 * created, or on each frame for a fitted list. Each lateUpdate then hands the content to
 * confine(), which pulls it back if it has strayed.
 */
#include "game/shell/scroll_limits.h"

#include "engine/scene/schema.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "game/shell/aspect_table.h"

namespace crumple {
namespace {

constexpr struct ListRow {
    float aspect, min, max;
} kListLimits[] = {{2.16f, 200, 1420}, {2.11f, 210, 1412}, {2.06f, 210, 1408},
                   {2.0f, 210, 1400},  {1.67f, 250, 1360}, {1.5f, 270, 1360},
                   {1.43f, 260, 1360}, {1.33f, 260, 1360}, {}};

/// The width of the cards that the limits below were measured on. Wider cards scroll further, by the difference.
constexpr float kMeasuredCardsWidth = 3125;
constexpr float kMapListHeight = 585;
constexpr float kMapListY = -30;
// The last row has aspect 0 like the empty one above, but carries usable figures, so ScrollViewMap
// applies its row without a test.
constexpr struct MapRow {
    float aspect, width, x, scale, minX, maxX, y;
} kMapList[] = {
    {2.16f, 1156, -61, 0.8f, -1450, -60, 0},
    {2.11f, 1271, -136.5f, 0.83f, -1453, 37, 7.8f},
    {2.06f, 1192, -128.4f, 0.86f, -1565, 45, 7.8f},
    {2.0f, 1191, -128.4f, 0.89f, -1644, 68, 0},
    {1.78f, 1150, -64.4f, 1, -1953, 70, 0},
    {1.67f, 990, -104, 1, -2022, 150, 0},
    {1.5f, 868, -105, 1, -2103, 210, 0},
    {1.43f, 818, -106, 1, -2117, 245, 0},
    {1.33f, 805, -111, 1, -2117, 280, 0},
    {0, 1150, -64.4f, 1, -1960, 70, 0},
};

// Axis 0 is x and 1 is y. Inside the limits nothing is touched, so ordinary scrolling keeps its
// speed; at a limit the view is stopped, or its motion could push against the edge again.
void confine(Object& content, int axis, float least, float most) {
    Vec2 position = content.localPosition();
    if (position[axis] >= least && position[axis] <= most) return;
    position[axis] = position[axis] < least ? least : most;
    content.setLocalPosition(position);
    if (auto* view = content.findInParents<ScrollView>()) view->stop();
}

}  // namespace

CRUMPLE_COMPONENT(ScrollViewScript);
CRUMPLE_COMPONENT(ScrollViewItem);
CRUMPLE_COMPONENT(ScrollViewMap);

void ScrollViewScript::describe(Schema<ScrollViewScript>& schema) {
    schema.field("rectContent", &ScrollViewScript::rectContent).required();
    schema.field("min", &ScrollViewScript::min);
    schema.field("max", &ScrollViewScript::max);
    schema.field("fit", &ScrollViewScript::fit);
    schema.check([](const ScrollViewScript& self) {
        return self.fit && !self.object().find<Rect>() ? "needs a Rect to fit the list to" : "";
    });
}

void ScrollViewScript::lateUpdate() {
    // With `min` 200, a view 800 high and content of 2000, `max` is 1000. Content of 900 would
    // give -100, so it is raised to 200 and the short list stays put.
    if (fit) max = std::max(min, rectContent->size().y - object().get<Rect>().size().y - min);
    confine(rectContent->object(), 1, min, max);
}

void ScrollViewItem::onCreated() {
    // A row with aspect 0 is the empty one, and then the limits set in the scene stay.
    if (const ListRow& row = rowForAspect(kListLimits); row.aspect != 0)
        std::tie(min, max) = std::pair(row.min, row.max);
}

void ScrollViewMap::describe(Schema<ScrollViewMap>& schema) {
    schema.field("rectContent", &ScrollViewMap::rectContent).required();
    schema.field("FixedScaleMaps", &ScrollViewMap::FixedScaleMaps).required();
    schema.check([](const ScrollViewMap& self) {
        return self.FixedScaleMaps->findInChildren<Grid>(Search::everything)
                   ? ""
                   : "needs the grid of cards under FixedScaleMaps";
    });
}

void ScrollViewMap::onCreated() {
    const MapRow& row = rowForAspect(kMapList);
    object().get<Rect>().setSize({row.width, kMapListHeight});
    object().setLocalPosition({row.x, kMapListY});
    FixedScaleMaps->setLocalScale(row.scale);
    maxX = row.maxX;
    // Card widths are unscaled, so the difference is scaled before it moves the limit. In the 2.0
    // row, cards 3325 wide are 200 over, which is 178 at 0.89, and -1644 becomes -1822. The cap at
    // maxX keeps the limits in order when the cards are much narrower.
    minX = std::min(maxX, row.minX - (cardsWidth() - kMeasuredCardsWidth) * row.scale);
    // The content widens by as much as the limit moved, 178 in that example, and never shrinks for
    // narrower cards.
    rectContent->setSize(rectContent->size() + Vec2{std::max(0.0f, row.minX - minX), 0});
    // The list opens at its upper limit, the end from which it scrolls towards minX.
    rectContent->object().setLocalPosition({maxX, row.y});
}

float ScrollViewMap::cardsWidth() const {
    Grid* cards = FixedScaleMaps->findInChildren<Grid>(Search::everything);
    ensure(cards, "the map list has no grid of cards");
    // Laid out now, because onCreated needs the width at once and the grid may not have been
    // arranged yet.
    cards->arrange();
    return cards->object().get<Rect>().size().x;
}

void ScrollViewMap::lateUpdate() {
    confine(rectContent->object(), 0, minX, maxX);
}

}  // namespace crumple
