#include "engine/graphics/still_layer.h"

#include <gmock/gmock.h>

#include "engine/graphics/offscreen.h"

namespace crumple {
namespace {

constexpr Vec2 kScreen{96, 64};

constexpr Color kPanel{0.2f, 0.4f, 0.9f, 0.6f};

/// A dot that moves along the bottom of the frame, under panels that hold still.
void drawFrame(DrawList& list, float dotX, Color panel = kPanel) {
    list.begin(kScreen, 1);
    list.place({});
    list.background = {0.9f, 0.85f, 0.7f};
    list.circle({dotX, 16}, 6, {0.9f, 0.2f, 0.3f});
    for (int i = 0; i < 5; ++i) list.roundedRect({{8.0f + 6 * i, 20}, {60.0f + 6 * i, 56}}, 10, panel);
}

struct Expected {
    bool kept, redraw, whole;
};

void expectPlan(const StillLayer::Plan& plan, Expected expected, int frameNumber) {
    SCOPED_TRACE(frameNumber);
    EXPECT_EQ(plan.kept, expected.kept);
    EXPECT_EQ(plan.redraw, expected.redraw);
    EXPECT_EQ(plan.whole, expected.whole);
}

TEST(StillLayer, KeepsWhatHasHeldStillSinceTheFrameBeforeLastAndDropsItWhenItChanges) {
    StillLayer still;
    struct Step {
        float dotX;
        Color panel;
        int generation;
        Expected expected;
    };
    const Color panel = kPanel, otherPanel{0.2f, 0.9f, 0.4f, 0.6f};
    const Step steps[] = {
        {20, panel, 1, {false, false, false}},  // nothing seen before
        {20, panel, 1, {false, false, false}},  // the same once
        {20, panel, 1, {true, true, true}},     // the same twice: all of it is kept, background and all
        {20, panel, 1, {true, false, true}},
        {30, panel, 1, {false, false, false}},  // the dot moved: the whole frame no longer holds
        {40, panel, 1, {true, true, false}},    // it moves on below a panel that holds: the panel is kept
        {50, panel, 1, {true, false, false}},
        {60, otherPanel, 1, {false, false, false}},  // the panels changed
        {60, otherPanel, 1, {false, false, false}},
        {60, otherPanel, 2, {false, false, false}},  // the atlas started afresh, and the pictures moved
    };
    int number = 0;
    DrawList list;
    for (const Step& step : steps) {
        drawFrame(list, step.dotX, step.panel);
        const StillLayer::Plan plan = still.plan(list, step.generation);
        expectPlan(plan, step.expected, number++);
        if (plan.kept && !plan.whole) {
            EXPECT_GT(plan.liveIndices, 0);
            EXPECT_LT(plan.liveIndices, std::ssize(list.indices) / 4);
            EXPECT_LE(plan.area.max.y, kScreen.y - 20 + 2);  // only the panel's part of the screen is copied
        }
    }
}

/// The largest difference in any channel of any pixel.
int largestDifference(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
    return largest;
}

TEST(StillLayer, AFrameThatTheWindowKeepsLooksAsOneDrawnAfresh) {
    Window keeping = offscreenWindow("keeping", kScreen);
    Window fresh = offscreenWindow("fresh", kScreen);
    DrawList list, other, again;
    drawFrame(other, 0, kBlack);
    for (const float dotX : {20, 20, 20, 20, 30, 40, 50, 60}) {
        SCOPED_TRACE(dotX);
        drawFrame(list, dotX);
        keeping.render(list);
        // Something else in between leaves this window nothing to keep.
        fresh.render(other);
        drawFrame(again, dotX);
        fresh.render(again);
        EXPECT_LE(largestDifference(keeping.read(), fresh.read()), 2);
    }
}

}  // namespace
}  // namespace crumple
