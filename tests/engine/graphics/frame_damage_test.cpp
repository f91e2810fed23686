#include "engine/graphics/frame_damage.h"

#include <gmock/gmock.h>

#include <functional>
#include <numbers>

#include "engine/graphics/offscreen.h"

namespace crumple {
namespace {

constexpr Vec2 kScreen{256, 160};
constexpr Color kPanel{0.2f, 0.4f, 0.9f, 0.6f};
constexpr Color kPaper{0.9f, 0.85f, 0.7f};

/// A dot that moves along the bottom of the frame, partly under see-through panels that hold still.
void drawFrame(DrawList& list, float dotX, Color panel = kPanel, Color background = kPaper) {
    list.begin(kScreen, 1);
    list.place({});
    list.background = background;
    list.circle({dotX, 30}, 6, {0.9f, 0.2f, 0.3f});
    for (int i = 0; i < 5; ++i) list.roundedRect({{8.0f + 12 * i, 20}, {120.0f + 12 * i, 150}}, 10, panel);
}

/// The area that the changed parts cover, and whether they all lie within `near`.
std::pair<float, bool> changedArea(const FrameDamage::Plan& plan, const Bounds& near) {
    float area = 0;
    bool within = true;
    for (const Bounds& part : plan.changed) {
        area += part.size().x * part.size().y;
        within = within && part.min.x >= near.min.x && part.min.y >= near.min.y && part.max.x <= near.max.x &&
                 part.max.y <= near.max.y;
    }
    return {area, within};
}

TEST(FrameDamage, DrawsAgainOnlyTheCellsWhereSomethingChanged) {
    FrameDamage damage;
    DrawList list;
    const float whole = kScreen.x * kScreen.y;
    // Where the dot can be seen on the target, which runs down from the top, with a cell around it.
    const auto around = [](float from, float to) {
        return Bounds{{from - 6 - FrameDamage::kCell, kScreen.y - 36 - FrameDamage::kCell},
                      {to + 6 + FrameDamage::kCell, kScreen.y - 24 + FrameDamage::kCell}};
    };
    struct Step {
        float dotX;
        Color panel, background;
        int generation;
        bool kept;
        bool whole;
        float atMost;  ///< Of the screen, drawn again.
        Bounds near;
    };
    const Bounds all{{}, kScreen};
    const Color otherPanel{0.2f, 0.9f, 0.4f, 0.6f}, otherPaper{0.3f, 0.3f, 0.3f};
    const Step steps[] = {
        {20, kPanel, kPaper, 1, false, true, 1, all},   // nothing seen before: drawn whole
        {20, kPanel, kPaper, 1, false, false, 1, all},  // the same, with nothing kept: all of it is drawn, and kept
        {20, kPanel, kPaper, 1, true, false, 0, all},   // and again: nothing to draw
        {30, kPanel, kPaper, 1, true, false, 0.2f, around(20, 30)},    // the dot moved, under the panels
        {200, kPanel, kPaper, 1, true, false, 0.2f, around(30, 200)},  // and out from under them
        {200, otherPanel, kPaper, 1, true, true, 1, all},              // the panels changed: most of the screen
        {200, otherPanel, otherPaper, 1, true, true, 1, all},          // the background: all of it
        {200, otherPanel, otherPaper, 1, false, false, 1, all},        // the same again, with nothing kept
        {200, otherPanel, otherPaper, 2, true, true, 1, all},  // the atlas started afresh, and the pictures moved
    };
    int number = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(number++);
        drawFrame(list, step.dotX, step.panel, step.background);
        const FrameDamage::Plan plan = damage.plan(list, step.generation, step.kept);
        EXPECT_EQ(plan.whole, step.whole);
        if (plan.whole) continue;
        const auto [area, within] = changedArea(plan, step.near);
        EXPECT_LE(area, step.atMost * whole);
        EXPECT_TRUE(within);
        if (step.atMost > 0) {
            EXPECT_GT(area, 0);
        }
    }
}

TEST(FrameDamage, WhatAStillFrameFillsIsCountedOnTheScreenAlone) {
    struct Case {
        const char* what;
        Bounds box;
        float radius;
        float screens;
    };
    const float disc = std::numbers::pi_v<float> * 70 * 70 / (kScreen.x * kScreen.y);
    const Case cases[] = {
        {"a box four times the screen", {-kScreen, 2.0f * kScreen}, 0, 1},
        {"a quarter of it", {{}, kScreen / 2.0f}, 0, 0.25f},
        {"a large disc", Bounds::around(kScreen / 2.0f, Vec2(140)), 70, disc},
        {"a disc half off the screen", Bounds::around({0, 80}, Vec2(140)), 70, disc / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameDamage damage;
        DrawList list;
        for (int frame = 0; frame < 2; ++frame) {
            list.begin(kScreen, 1);
            list.place({});
            list.roundedRect(c.box, c.radius, kPanel);
            const FrameDamage::Plan plan = damage.plan(list, 1, false);
            if (frame == 0) continue;
            EXPECT_EQ(plan.stillLead, std::ssize(list.indices));
            // The soft edge adds a pixel around.
            EXPECT_NEAR(plan.stillLeadScreens, c.screens, 0.03f * c.screens);
        }
    }
}

/// Layers of panels over the whole screen, with a dot at the middle of some cells, whose shade changes.
void drawLayers(DrawList& list, int dots, float shade) {
    list.begin(kScreen, 1);
    list.place({});
    list.background = kPaper;
    for (int i = 0; i < 6; ++i) list.roundedRect({Vec2(2.0f * i), kScreen - 2.0f * i}, 30, kPanel);
    // Every other cell along every other row, so that no two changed cells touch.
    const int columns = static_cast<int>(kScreen.x) / FrameDamage::kCell;
    for (int dot = 0; dot < dots; ++dot) {
        const Vec2 cell(2 * (dot % (columns / 2)), 2 * (dot / (columns / 2)));
        list.circle(kScreen - (cell + 0.5f) * float(FrameDamage::kCell), 3, {shade, 0.2f, 0.3f});
    }
}

TEST(FrameDamage, ChangesScatteredUnderLayersCostMoreToDrawIntoTheKeptFrameThanTheWholeFrame) {
    for (const auto& [dots, keeping] : {std::pair{1, true}, std::pair{10, false}}) {
        SCOPED_TRACE(dots);
        FrameDamage damage;
        DrawList list;
        FrameDamage::Pieces pieces;
        drawLayers(list, dots, 0.9f);
        damage.plan(list, 1, true);
        drawLayers(list, dots, 0.5f);
        const FrameDamage::Plan plan = damage.plan(list, 1, true);
        ASSERT_FALSE(plan.whole);
        EXPECT_EQ(plan.changedCells, dots);
        damage.cut(list, pieces);
        EXPECT_EQ(damage.costOf(pieces) < damage.costFrom(0), keeping)
            << damage.costOf(pieces) << " against " << damage.costFrom(0);
    }
}

/// A window that keeps what it can, beside one that draws every frame afresh, as another frame comes in between.
struct KeepingAndFresh {
    KeepingAndFresh() { drawFrame(other, 0, kBlack); }

    /// The largest difference in any channel of any pixel, once both windows have drawn the frame.
    template <class Draw>
    int difference(Draw draw) {
        draw(list);
        keeping.render(list);
        fresh.render(other);
        draw(again);
        fresh.render(again);
        const Bitmap a = keeping.read(), b = fresh.read();
        int largest = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
        return largest;
    }

    Window keeping = offscreenWindow("keeping", kScreen);
    Window fresh = offscreenWindow("fresh", kScreen);
    /// Kept from frame to frame, with their atlases, as the game keeps its list.
    DrawList list, other, again;
};

TEST(FrameDamage, AFrameDrawnOverTheLastLooksAsOneDrawnAfresh) {
    KeepingAndFresh windows;
    for (const float dotX : {20, 20, 20, 26, 31, 45, 80, 130, 131, 131, 200, 250}) {
        SCOPED_TRACE(dotX);
        // Triangles cut at a cell's edge round their colours there, by less than one step in each panel.
        EXPECT_LE(windows.difference([&](DrawList& list) { drawFrame(list, dotX); }), 3);
    }
}

/// A still base of boxes that fills the screen more than once, under dots that move all over it, or only the first
/// `moving` of them. Returns how many indices the base takes.
int drawBusyFrame(DrawList& list, float phase, int boxes = 3, int moving = 60) {
    list.begin(kScreen, 1);
    list.place({});
    list.background = kPaper;
    for (int i = 0; i < boxes; ++i) list.roundedRect({{4.0f * i, 2.0f * i}, kScreen - 2.0f * i}, 12, kPanel);
    const int base = static_cast<int>(list.indices.size());
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 10; ++x) {
            const float shift = 10 * y + x < moving ? phase : 0;
            list.circle({x * 26 + 10 + shift, y * 26 + 12}, 5, {0.9f, 0.2f, 0.3f});
        }
    }
    return base;
}

TEST(FrameDamage, AFrameOverAKeptBaseLooksAsOneDrawnAfresh) {
    KeepingAndFresh windows;
    FrameDamage damage;
    DrawList list;
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        const int boxes = drawBusyFrame(list, 3.0f * frame);
        const FrameDamage::Plan plan = damage.plan(list, 1, false);
        EXPECT_TRUE(plan.whole);  // the dots change most cells, each frame
        if (frame > 0) {
            EXPECT_EQ(plan.stillLead, boxes);
            EXPECT_GT(plan.stillLeadScreens, 2);
        }
        EXPECT_LE(windows.difference([&](DrawList& drawn) { drawBusyFrame(drawn, 3.0f * frame); }), 2);
    }
}

TEST(FrameDamage, AFrameOverABaseThatGrewLooksAsOneDrawnAfresh) {
    // The still beginning grows by two boxes after a while, and what was kept of it is drawn over rather than anew.
    KeepingAndFresh windows;
    for (int frame = 0; frame < 9; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_LE(windows.difference([&](DrawList& list) { drawBusyFrame(list, 3.0f * frame, frame < 4 ? 3 : 5); }), 2);
    }
}

TEST(FrameDamage, AFrameDrawnWholeOverTheBaseThatAKeptFrameLeftLooksAsOneDrawnAfresh) {
    // One dot moves, so the frames are kept, and the first of them draws the boxes into the base as well; then all
    // move, and the frames are drawn whole over that base, before its lead has held long enough to be drawn anew.
    KeepingAndFresh windows;
    for (int frame = 0; frame < 10; ++frame) {
        SCOPED_TRACE(frame);
        const int moving = frame < 4 ? 1 : 60;
        EXPECT_LE(windows.difference([&](DrawList& list) { drawBusyFrame(list, 3.0f * frame, 3, moving); }), 2);
    }
}

/// Dots that move all over the screen, under still panels that overlap, with a glow that adds light over them, all
/// moved by `shift`. Returns how many indices the panels and the glow take.
int drawUnderPanels(DrawList& list, float phase, Vec2 shift = {}) {
    list.begin(kScreen, 1);
    list.place({});
    list.background = kPaper;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 10; ++x) list.circle({x * 26 + 10 + phase, y * 26 + 12}, 5, {0.9f, 0.2f, 0.3f});
    }
    const int dots = static_cast<int>(list.indices.size());
    for (int i = 0; i < 4; ++i)
        list.roundedRect({Vec2{40.0f + 6 * i, 30} + shift, Vec2{150.0f + 6 * i, 110} + shift}, 12, kPanel);
    list.glow(Vec2{120, 70} + shift, 40, {0.8f, 0.6f, 0.1f, 0.5f});
    return static_cast<int>(list.indices.size()) - dots;
}

TEST(FrameDamage, AFrameUnderAKeptTailLooksAsOneDrawnAfresh) {
    KeepingAndFresh windows;
    FrameDamage damage;
    DrawList list;
    // A still end is kept once it has held its length for a while: after two runs of 30 frames here, the first of
    // which began with nothing to compare. Then the panels move, and are kept again where they went, over nothing of
    // where they were.
    constexpr int kMoved = 66;
    for (int frame = 0; frame < 2 * kMoved; ++frame) {
        SCOPED_TRACE(frame);
        const float phase = 3.0f * static_cast<float>(frame % 8);
        const Vec2 shift = frame < kMoved ? Vec2{} : Vec2{30, 24};
        const int panels = drawUnderPanels(list, phase, shift);
        const FrameDamage::Plan plan = damage.plan(list, 1, false);
        EXPECT_TRUE(plan.whole);
        if (frame % kMoved > 0) {
            EXPECT_EQ(plan.stillTail, panels);
        }
        EXPECT_LE(windows.difference([&](DrawList& drawn) { drawUnderPanels(drawn, phase, shift); }), 2);
    }
}

TEST(FrameDamage, TheFrameThatKeepsABaseOrAnEndAfreshLooksExactlyAsOneDrawnWhole) {
    // It gives the screen the triangles that it keeps, rather than copying what the driver has yet to fill, which a
    // blend through the copy would show by a step in some channels.
    struct Case {
        const char* name;
        std::function<void(DrawList&, int)> draw;
    };
    const Case cases[] = {
        {"an end of panels over moving dots",
         [](DrawList& list, int frame) { drawUnderPanels(list, 3.0f * (frame % 8)); }},
        {"a base of boxes under moving dots", [](DrawList& list, int frame) { drawBusyFrame(list, 3.0f * frame); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeepingAndFresh windows;
        int keptAfresh = 0;
        for (int frame = 0; frame < 70; ++frame) {
            SCOPED_TRACE(frame);
            const int difference = windows.difference([&](DrawList& list) { c.draw(list, frame); });
            if (windows.keeping.keptAfresh() > keptAfresh) {
                EXPECT_EQ(difference, 0);
            }
            keptAfresh = windows.keeping.keptAfresh();
        }
        EXPECT_GE(keptAfresh, 1);
    }
}

TEST(FrameDamage, WhatAKeptEndCopiesHugsItsShapesOnWholePixels) {
    DrawList list;
    list.begin(kScreen, 1);
    list.place({});
    const Bounds shapes[] = {{{10.3f, 10.6f}, {40.2f, 30.1f}}, {{100, 50}, {131, 70}}, {{104, 72}, {126, 90}}};
    for (const Bounds& shape : shapes) list.roundedRect(shape, 4, kPanel);
    FrameDamage damage;
    damage.plan(list, 1, false);
    std::vector<Bounds> cover;
    damage.coverOf(list, 0, cover);
    float area = 0, least = 0;
    for (const Bounds& box : cover) {
        area += box.size().x * box.size().y;
        EXPECT_EQ(box.min, glm::floor(box.min));
        EXPECT_EQ(box.max, glm::floor(box.max));
    }
    // Each shape with its soft edge, a pixel wide, and a pixel more for rounding on either side.
    for (const Bounds& shape : shapes) least += (shape.size().x + 4) * (shape.size().y + 4);
    EXPECT_LE(area, least);
    for (const DrawList::Vertex& vertex : list.vertices) {
        EXPECT_TRUE(std::ranges::any_of(cover,
                                        [&](const Bounds& box) {
                                            return vertex.position.x >= box.min.x && vertex.position.y >= box.min.y &&
                                                   vertex.position.x <= box.max.x && vertex.position.y <= box.max.y;
                                        }))
            << vertex.position.x << ", " << vertex.position.y;
    }
}

TEST(FrameDamage, AKeptEndIsDrawnAgainWhenItFallsShortAndNotForTheFewTrianglesThatItGrowsByNowAndThen) {
    // Under still panels, a mark that rests for a second and a half and then moves for three frames, as Home's title
    // does under its buttons: the end is kept with the mark while it rests, and again without it once it moves; then
    // never again with it, for what it adds is little beside the panels.
    KeepingAndFresh windows;
    int mark = 0;
    for (int frame = 0; frame < 300; ++frame) {
        SCOPED_TRACE(frame);
        if (frame % 45 < 3) ++mark;
        const auto draw = [&](DrawList& list) {
            list.begin(kScreen, 1);
            list.place({});
            list.background = kPaper;
            for (int dot = 0; dot < 60; ++dot)
                list.circle({dot % 10 * 26 + 10 + 3.0f * (frame % 8), dot / 10 * 26 + 12}, 5, {0.9f, 0.2f, 0.3f});
            list.circle({60.0f + static_cast<float>(mark % 5), 70}, 4, kBlack);
            for (int i = 0; i < 4; ++i) list.roundedRect({{40.0f + 6 * i, 30}, {150.0f + 6 * i, 110}}, 12, kPanel);
        };
        EXPECT_LE(windows.difference(draw), 2);
    }
    EXPECT_EQ(windows.keeping.keptAfresh(), 2);
}

TEST(FrameDamage, AFrameIsNotKeptAfreshWhileEveryOtherFrameChangesTooMuchToKeep) {
    // A dot changes in every frame, and the panels over all of the screen in every other one: each frame that could be
    // kept is followed by one that cannot, so only the first is kept.
    KeepingAndFresh windows;
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        const float shade = 0.3f + 0.1f * static_cast<float>((frame + 1) / 2 % 5);
        const auto draw = [&](DrawList& list) {
            list.begin(kScreen, 1);
            list.place({});
            list.background = kPaper;
            list.circle({40, 40}, 3, {0.2f + 0.1f * static_cast<float>(frame % 7), 0.2f, 0.3f});
            list.roundedRect({{4, 4}, kScreen - 4.0f}, 20, {0.2f, 0.4f, shade, 0.6f});
        };
        EXPECT_LE(windows.difference(draw), 3);
    }
    EXPECT_EQ(windows.keeping.keptAfresh(), 1);
}

TEST(FrameDamage, AFrameIsKeptAfreshOnlyAWhileAfterOneThatChangedTooMuchInPartOfTheScreen) {
    // Dots over most of the screen, and a mark that moves along its foot in every frame. Where the dots move and then
    // rest for a frame before they move again, as a camera that settles, that frame is drawn whole, as those around
    // it; the frames are kept once the dots have rested a while. After a frame that changed every cell, as a new
    // scene's first, the next is kept at once.
    struct Case {
        const char* name;
        std::function<bool(int)> moving;
        int firstKept;
    };
    const Case cases[] = {
        {"dots that rest for a frame, then settle", [](int frame) { return frame < 10 && frame != 6; }, 37},
        {"dots still from the first frame", [](int) { return false; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeepingAndFresh windows;
        float phase = 0;
        int firstKept = -1;
        for (int frame = 0; frame < 45; ++frame) {
            SCOPED_TRACE(frame);
            if (c.moving(frame)) phase += 3;
            const auto draw = [&](DrawList& list) {
                list.begin(kScreen, 1);
                list.place({});
                list.background = kPaper;
                for (int dot = 0; dot < 24; ++dot)
                    list.circle({dot % 6 * 26 + 10 + phase, dot / 6 * 26 + 12}, 5, {0.9f, 0.2f, 0.3f});
                list.circle({20.0f + 4 * static_cast<float>(frame), 145}, 4, kBlack);
            };
            EXPECT_LE(windows.difference(draw), 3);
            if (firstKept < 0 && windows.keeping.keptAfresh() > 0) firstKept = frame;
        }
        EXPECT_EQ(firstKept, c.firstKept);
        EXPECT_EQ(windows.keeping.keptAfresh(), 1);
    }
}

TEST(FrameDamage, AFrameLooksAsOneDrawnAfreshWhenKeepingItCostsMoreForAWhile) {
    KeepingAndFresh windows;
    // Kept, with one dot changing; ten changing, drawn whole; one, still drawn whole for a while; kept again once it
    // holds still, and one dot changing over what was kept.
    const std::pair<int, float> frames[] = {{1, 0.9f}, {1, 0.9f}, {1, 0.5f}, {10, 0.4f}, {10, 0.3f}, {10, 0.4f},
                                            {1, 0.5f}, {1, 0.6f}, {1, 0.6f}, {1, 0.6f},  {1, 0.3f},  {1, 0.9f}};
    int number = 0;
    for (const auto& [dots, shade] : frames) {
        SCOPED_TRACE(number++);
        EXPECT_LE(windows.difference([&](DrawList& list) { drawLayers(list, dots, shade); }), 3);
    }
}

/// `layers` boxes over all of a screen of `size`, under `dots` small dots in a grid across it.
void drawLayersUnderDots(DrawList& list, Vec2 size, int layers, int dots) {
    list.begin(size, 1);
    list.place({});
    list.background = kPaper;
    for (int i = 0; i < layers; ++i) list.roundedRect({Vec2(float(i)), size - float(i)}, 8, kPanel);
    const int columns = 30;
    const Vec2 step = size / Vec2(columns + 1, dots / columns + 2);
    for (int dot = 0; dot < dots; ++dot)
        list.circle(step * Vec2(1 + dot % columns, 1 + dot / columns), 2, {0.9f, 0.2f, 0.3f, 0.7f});
}

TEST(FrameDamage, ALargeFrameIsHandedOverWhereWhatCameBeforeFillsAsLongAsTheRestTakesToGive) {
    const Vec2 small(1280, 720), large(2340, 1080);
    struct Case {
        const char* what;
        Vec2 screen;
        int layers, dots;
        /// In screens.
        double filledBefore;
        bool handed;
    };
    // The same share of a larger screen gains more pixels, but each part costs the driver its tiles.
    const Case cases[] = {
        {"a screen, under many dots", small, 1, 900, 0, true},
        {"a screen, under a few dots", small, 1, 200, 0, false},
        {"many dots alone, which fill little", small, 0, 900, 0, false},
        {"a screen with nothing over it", small, 1, 0, 0, false},
        {"a copied base, under many dots", small, 0, 900, 1, true},
        {"a large screen, under many dots", large, 1, 2500, 0, true},
        {"a quarter of a large screen, under many dots", large, 0, 3000, 0.25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double screenPixels = c.screen.x * c.screen.y;
        FrameDamage damage;
        DrawList list;
        drawLayersUnderDots(list, c.screen, c.layers, c.dots);
        damage.plan(list, 1, false);
        const int count = static_cast<int>(list.indices.size());
        const int at = damage.handOver(0, count, c.filledBefore * screenPixels);
        EXPECT_EQ(at < count, c.handed) << at << " of " << count;
        if (!c.handed) continue;
        EXPECT_EQ(at % 3, 0);
        // What is handed over fills the screen, and what is left is most of the dots.
        const double before = c.filledBefore * screenPixels + damage.costFrom(0) - damage.costFrom(at) -
                              static_cast<double>(at / 3) * FrameDamage::kTrianglePixels;
        EXPECT_GE(before, 0.9 * screenPixels);
        EXPECT_GT(count - at, count / 2);
    }
}

TEST(FrameDamage, AFrameHandedOverInTwoPartsLooksAsOneGivenWhole) {
    // The window that keeps draws the still frame into what it keeps, whole; the other draws it in two parts.
    KeepingAndFresh windows;
    DrawList list;
    FrameDamage damage;
    drawLayersUnderDots(list, kScreen, 20, 600);
    damage.plan(list, 1, false);
    ASSERT_LT(damage.handOver(0, std::ssize(list.indices)), std::ssize(list.indices));
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_LE(windows.difference([&](DrawList& drawn) { drawLayersUnderDots(drawn, kScreen, 20, 600); }), 2);
    }
}

}  // namespace
}  // namespace crumple
