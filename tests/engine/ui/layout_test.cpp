/*
 * Checks the scale of the canvas, the places that anchors, rows and grids give to widgets, and
 * when a layout is done again. Positions are in canvas units from the centre of the canvas, with y
 * pointing up. Changes to sizes or active children are followed by runFrames before the result is
 * read.
 */
#include "engine/ui/layout.h"

#include "engine/animation/animator.h"
#include "engine/ui/rect.h"
#include "support/touch_test.h"

namespace crumple {
namespace {

using LayoutTest = TouchTest;

/// Reads where a widget is before anything else has been created.
struct EarlyReader final : Component {
    void onCreated() override { seen = object().findChild("canvas/panel/badge")->position(); }

    Vec2 seen;
};
CRUMPLE_COMPONENT(EarlyReader);

TEST_F(LayoutTest, TheCanvasIsCroppedOnListedAspectsAndWholeOnOthers) {
    // The cases fit a design of 1280 by 720. A listed aspect takes the larger of the two ratios:
    // 2340 by 1080 gives 1.828 and 1.5, and dividing by 1.828 leaves a height of 590.77, so the
    // design is cropped. Others take the smaller: 1280 by 800 gives 1 and 1.11, and dividing by 1
    // leaves 800, more than the design needs.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1920, 1080}, {1280, 720}}, {{2340, 1080}, {1280, 590.77f}}, {{1024, 768}, {960, 720}},
        {{1280, 800}, {1280, 800}},  {{2520, 1080}, {1680, 720}},
    };
    for (const auto& [pixels, units] : cases) {
        EXPECT_THAT(pixels / Canvas::scaleOn(pixels), IsAt(units.x, units.y));
    }
}

TEST_F(LayoutTest, AnchorsHoldFromTheFirstCallbackAndFollowTheirParent) {
    Object& scene = spawn(R"(
EarlyReader: {}
children:
  - name: canvas
    Canvas: {}
    children:
      - name: panel
        Rect: {stretch: x, size: [-80, 100], anchor: [0, 1], pivot: [0, 1]}
        children: [{name: badge, Rect: {size: 20, anchor: [1, 0]}, position: [-5, 5]}])");
    // The panel is 1280 - 80 = 1200 wide and centred, so its right edge is at 600, and its bottom
    // is at 360 - 100 = 260. The badge is 5 in from that corner both ways.
    EXPECT_THAT(scene.get<EarlyReader>().seen, IsAt(595, 265));

    named<Rect>("panel").setSize({-400, named<Rect>("panel").size().y});
    runFrames();
    // The width is now 1280 - 400 = 880, which puts the right edge at 440.
    EXPECT_THAT(findByName("badge")->position(), IsAt(435, 265));
}

TEST_F(LayoutTest, RowsAndGridsPlaceTheirActiveChildrenAndFitThem) {
    struct Case {
        const char* layout;
        Vec2 size;
        Vec2 second;
    };
    // Three active children of 40 by 20 are placed. The fitted row is 3 * 40 + 2 * 10 + 2 * 5 =
    // 150 wide. The grids are 2 * 40 + 10 = 90 by 2 * 20 + 10 = 50; with columns given the second
    // child goes to the right of the first, with rows given it goes below.
    const Case cases[] = {
        {"Row: {fit: true, spacing: 10, padding: 5}", {150, 30}, {0, 0}},
        {"Row: {vertical: true, align: [0, 1]}", {200, 200}, {-80, 70}},
        {"Grid: {fit: true, columns: 2, spacing: 10}", {90, 50}, {25, 15}},
        {"Grid: {fit: true, rows: 2, spacing: 10}", {90, 50}, {-25, -15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        Object& list = show(fmt::format(R"(
- Rect: {{size: 200}}
  {}
  children: [{{Rect: {{size: [40, 20]}}, repeat: {{count: 4, step: 0}}}}])",
                                        c.layout))
                           .child(0);
        // An inactive child takes no room, which makes child 2 the second one placed.
        list.child(0).setActive(false);
        runFrames();
        EXPECT_THAT(list.get<Rect>().size(), IsAt(c.size.x, c.size.y));
        EXPECT_THAT(list.child(2).position(), IsAt(c.second.x, c.second.y));
    }
}

TEST_F(LayoutTest, AWidgetThatAnAnimationResizesIsLaidOutAgainAsItGrowsAndNotAfter) {
    Object& list = show(R"(
- Rect: {size: 200}
  Row: {fit: true}
  Animator:
    states:
      still: {}
      growing: {on: grow, seconds: 0.5, tracks: {"first:Rect.size": {from: [40, 20], to: [140, 20]}}}
  children: [{name: first, Rect: {size: [40, 20]}}, {name: second, Rect: {size: [40, 20]}}])")
                       .child(0);
    runFrames();
    EXPECT_THAT(list.get<Rect>().size(), IsAt(80, 20));

    list.get<Animator>().setTrigger("grow");
    runSeconds(0.25f);
    const float halfway = list.get<Rect>().size().x;
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 160);
    // The second widget ends at the list's right edge, so its centre is half its width of 40
    // before it.
    EXPECT_NEAR(findByName("second")->localPosition().x, halfway / 2 - 20, 0.01f);
    runSeconds(0.5f);
    EXPECT_THAT(list.get<Rect>().size(), IsAt(180, 20));
    EXPECT_THAT(findByName("second")->localPosition(), IsAt(70, 0));

    // Once nothing changes, a layout would put back whatever else moved a child; none is done.
    findByName("second")->setLocalPosition({0, 0});
    runFrames();
    EXPECT_THAT(findByName("second")->localPosition(), IsAt(0, 0));
}

}  // namespace
}  // namespace crumple
