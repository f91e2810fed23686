#include <glm/common.hpp>

#include <optional>
#include <ranges>

#include "engine/content/check.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/offscreen.h"
#include "engine/graphics/vertex_clip.h"
#include "engine/scene/world.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

namespace crumple {
namespace {

class Drawing : public EngineTest {
protected:
    /// The frames that the game gives the painter before what it drew ahead may show, a fifth of a second, with the
    /// threads that draw pictures and letters keeping up. The painter goes over at least one thing ahead each frame
    /// however busy the machine, so these are enough on any machine for the few things that a test draws ahead.
    void drawFramesAhead(DrawList& list) {
        for (int frame = 0; frame < 12; ++frame) {
            runFrames();
            engine.draw(list);
            Painter::finishDrawingAhead();
        }
    }
};

TEST_F(Drawing, TheWorldIsDrawnByOrderCulledAndInOneBatch) {
    spawn(R"(
Camera: {size: 5}
children:
  - Shape: {size: 1, color: "#ff0000", order: 2}
  - Sprite: {image: items/coin, color: "#00ff00", order: 1}
  - {position: [50, 0], Shape: {size: 1, color: "#0000ff", order: 3}})");
    DrawList list;
    engine.draw(list);
    EXPECT_EQ(list.batches.size(), 1u);
    EXPECT_THAT(list.vertices.front().color, testing::ElementsAre(0, 255, 0, 255));
    EXPECT_EQ(list.vertices.front().position, Vec2(640 - 36, 360 - 36));
    EXPECT_THAT(list.vertices[list.vertices.size() - 2].color, testing::ElementsAre(255, 0, 0, 255));
}

TEST_F(Drawing, TheGroundLeavesOutWhatItHidesOfTheWorldDrawnBeforeIt) {
    // The ground's top lies a unit below the screen's middle, and it reaches past the screen's sides and bottom: one
    // coin lies wholly under it, one half, and one above it.
    spawn(R"(
Camera: {size: 5}
children:
  - {position: [-4, -3], Sprite: {image: items/coin, order: 1}}
  - {position: [0, -1], Sprite: {image: items/coin, order: 1}}
  - {position: [4, 2], Sprite: {image: items/coin, order: 1}}
  - {position: [0, -6], Shape: {size: [40, 10], color: "#383838", order: 2}})");
    DrawList list;
    engine.draw(list);
    list.cropToTarget();
    const float top = 360 + 72;
    double coins = 0;
    for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const DrawList::Vertex &a = list.vertices[list.indices[i]], &b = list.vertices[list.indices[i + 1]],
                               &c = list.vertices[list.indices[i + 2]];
        if (a.color[1] != 255) continue;  // the ground, or its soft edge
        for (const DrawList::Vertex* v : {&a, &b, &c}) EXPECT_LE(v->position.y, top + 1e-3f);
        coins += std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                          (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
                 2;
    }
    // One coin and a half of one show, each 72 pixels square.
    EXPECT_NEAR(coins, 1.5 * 72 * 72, 72);
}

TEST_F(Drawing, ParticlesDrawOnTheirOwnChanceAndLeaveTheRulesToTheirs) {
    const Random untouched = chance();
    spawn(
        "ParticleSystem: {burst: 50, rate: 100, speed: [1, 4], life: [1, 2], size: [0.1, 0.3], tints: [\"#ffffff\"]}");
    runFrames(30);
    Random expected = untouched;
    EXPECT_EQ(chance().integer(0, 1'000'000), expected.integer(0, 1'000'000));
}

TEST_F(Drawing, OneDrawingOfAPictureServesEverySmallerZoomAndOnlyACloserOneDrawsAgain) {
    const Picture coin("items/coin");
    Atlas atlas;
    atlas.takeUploads();
    const auto added = [&] { return atlas.takeUploads().size(); };
    const auto width = [&](float zoom) { return coin.regionIn(atlas, zoom).uv.size().x * Atlas::kPageSize; };
    EXPECT_NEAR(width(1), coin.size().x, 1);
    EXPECT_GT(added(), 2u);
    // Never under 16 pixels; a hair larger than one held is drawn from it.
    const float least = std::exp2(std::ceil(std::log2(16 / std::max(coin.size().x, coin.size().y))));
    for (const auto [zoom, drawn] :
         {std::pair{1.0f, 1.0f}, {0.5f, 0.5f}, {0.3f, 0.5f}, {0.01f, least}, {1.05f, 1.0f}}) {
        SCOPED_TRACE(zoom);
        EXPECT_NEAR(width(zoom), coin.size().x * drawn, 1);
        EXPECT_EQ(added(), 0u);
    }
    EXPECT_NEAR(width(2), 2 * coin.size().x, 1);
    EXPECT_EQ(added(), 1u);
}

TEST_F(Drawing, ArtAskedForAheadIsDrawnAsTheGamesThreadWouldHaveDrawnIt) {
    // A new scene's first frame asks for what it shows before it draws, so the threads that draw ahead may draw any of
    // it. Each size must come out as the frame would have drawn it alone: a smaller one halved from a larger one drawn
    // first, and one asked for first drawn on its own.
    const Picture square("decor/square");
    for (const std::array<float, 2> zooms : {std::array{2.0f, 1.0f}, std::array{1.0f, 2.0f}}) {
        SCOPED_TRACE(zooms[0]);
        std::vector<std::vector<std::uint8_t>> drawn[2];
        for (const bool ahead : {false, true}) {
            Picture::forgetDrawnAhead();
            Atlas atlas;
            atlas.takeUploads();
            if (ahead) {
                atlas.ahead = true;
                for (const float zoom : zooms) square.regionIn(atlas, zoom);
                atlas.ahead = false;
                Picture::finishDrawingAhead();
            }
            for (const float zoom : zooms) square.regionIn(atlas, zoom);
            for (const Atlas::Upload& upload : atlas.takeUploads()) drawn[ahead].push_back(upload.bitmap.pixels);
        }
        EXPECT_EQ(drawn[0].size(), 5u);
        EXPECT_TRUE(drawn[0] == drawn[1]);
    }
}

TEST_F(Drawing, HiddenAndDistantArtIsReadyBeforeItIsSeen) {
    Object& view = spawn(R"(
Camera: {size: 5}
children:
  - Sprite: {image: items/coin}
    children:
      - {active: false, Sprite: {image: body/bone}}
  - {position: [500, 0], Sprite: {image: traps/tnt_crate}})");
    DrawList list;
    // Pictures are drawn ahead on another thread, and a frame after they are ready adds them to the atlas.
    drawFramesAhead(list);
    list.atlas.takeUploads();
    view.child(0).child(0).setActive(true);
    engine.draw(list);
    view.setPosition({500, 0});
    engine.draw(list);
    EXPECT_THAT(list.atlas.takeUploads(), testing::IsEmpty());
}

TEST_F(Drawing, TheLettersOfANewScenesHiddenPanelsAreReadyBeforeItShowsThem) {
    define("scenes/Panels", R"(
children:
  - Camera: {size: 5}
  - Canvas: {}
    children:
      - name: panel
        active: false
        Rect: {size: [400, 100]}
        children: [{Rect: {size: [400, 100]}, Text: {text: "Qwerty 42", size: 30}}])");
    DrawList list;
    engine.draw(list);
    world().loadScene("Panels");
    // The letters are drawn on another thread, and a frame after they are ready adds them to the atlas.
    drawFramesAhead(list);
    list.atlas.takeUploads();
    world().root().findIf(Search::everything, [](const Object& o) { return o.name() == "panel"; })->setActive(true);
    runFrames();
    engine.draw(list);
    EXPECT_THAT(list.atlas.takeUploads(), testing::IsEmpty());
}

TEST_F(Drawing, AGrowingTextMakesDoWithTheLettersAtHandUntilTheSharpOnesAreReady) {
    const TextLayout layout({.text = "Zq", .size = 1});
    DrawList list;
    list.atlas.takeUploads();
    float firstWidth = 0;
    struct Step {
        std::uint64_t frame;
        float pixelsPerEm;
        bool waitForDrawing;
        std::size_t uploads;
    };
    for (const Step step : {Step{10, 37, false, 2},     // first seen: drawn at once
                            Step{11, 44, false, 0},     // grown: the last frame's letters stand in, scaled
                            Step{12, 44, true, 2},      // the sharp ones, drawn meanwhile on the other thread
                            Step{20, 60, false, 2}}) {  // after frames that were not drawn, as for a screenshot
        SCOPED_TRACE(step.frame);
        if (step.waitForDrawing) Painter::finishDrawingAhead();
        list.begin({1280, 720}, 1);
        list.atlas.frame = step.frame;
        list.place(Transform({640, 360}, 0, Vec2(step.pixelsPerEm)));
        layout.draw(list, {}, kWhite);
        EXPECT_EQ(list.atlas.takeUploads().size(), step.uploads);
        // The letters keep their place and size whichever drawing they come from.
        ASSERT_EQ(list.vertices.size(), 8u);
        const float width = (list.vertices[2].position.x - list.vertices[0].position.x) / step.pixelsPerEm;
        if (firstWidth == 0) firstWidth = width;
        EXPECT_NEAR(width, firstWidth, 0.05f);
    }
}

TEST_F(Drawing, APictureZoomedInMidPlayMakesDoWithTheSizeAtHandUntilTheSharpOneIsDrawnOnAnotherThread) {
    const Picture square("decor/square");
    struct Step {
        std::uint64_t frame;  // 0 starts afresh, with an empty atlas
        float zoom;
        bool waitForDrawing;
        bool drawn;    // whether the atlas gains a drawing in this frame
        bool standIn;  // whether the last frame's size is given again
    };
    std::optional<Atlas> atlas;
    const Atlas::Region* last = nullptr;
    for (const Step step : {Step{0},
                            {10, 1, false, true, false},  // first seen: drawn at once
                            {11, 4, false, false, true},  // zoomed in: the last frame's size stands in
                            {13, 4, true, true, false},   // the sharp one, drawn meanwhile on another thread
                            {0},
                            {10, 1, false, true, false},
                            {20, 4, false, true, false},  // after frames that were not drawn, as for a screenshot
                            {0},
                            {10, 0.125f, false, true, false},
                            {11, 1, false, true, false}}) {  // eight times larger: too soft to stand in
        SCOPED_TRACE(step.frame);
        if (step.frame == 0) {
            Picture::forgetDrawnAhead();
            atlas.emplace().takeUploads();
            last = nullptr;
            continue;
        }
        if (step.waitForDrawing) Picture::finishDrawingAhead();
        atlas->frame = step.frame;
        const Atlas::Region& region = square.regionIn(*atlas, step.zoom);
        EXPECT_TRUE(atlas->holds(region));
        EXPECT_EQ(!atlas->takeUploads().empty(), step.drawn);
        EXPECT_EQ(&region == last, step.standIn);
        last = &region;
    }
}

TEST_F(Drawing, APanelThatComesInFadedInPlayShowsItsPicturesOnceAnotherThreadHasDrawnThem) {
    spawn("Camera: {size: 5}");
    DrawList list;
    drawFramesAhead(list);
    struct Case {
        const char* picture;
        float alpha;             // as the panel comes
        bool inPlay;             // whether the frame before it was drawn
        bool shownInFirstFrame;  // at 0.3 if it came unseen
    };
    for (const Case c : {Case{"items/coin", 0, true, true},  // drawn ahead the frame that it came, which showed none
                         {"body/bone", 0.3f, true, false},   // faint: left out until drawn on another thread
                         {"items/gift_box", 1, true, true},  // plain to see: drawn at once
                         {"traps/tnt_crate", 0.3f, false, true}}) {  // drawn alone, as for a screenshot
        SCOPED_TRACE(c.picture);
        Object& panel = spawn(fmt::format(R"(
Canvas: {{}}
CanvasGroup: {{alpha: {}}}
children: [{{Rect: {{size: [100, 100]}}, Image: {{image: {}}}}}])",
                                          c.alpha, c.picture));
        const auto pictureDrawn = [&] {
            engine.draw(list);
            return list.vertices.size() == 4;
        };
        if (c.alpha == 0) {
            runFrames();
            EXPECT_FALSE(pictureDrawn());
            Picture::finishDrawingAhead();
            panel.get<CanvasGroup>().alpha = 0.3f;
        }
        runFrames(c.inPlay ? 1 : 3);
        EXPECT_EQ(pictureDrawn(), c.shownInFirstFrame);
        Picture::finishDrawingAhead();
        runFrames();
        EXPECT_TRUE(pictureDrawn());
        panel.destroy();
        runFrames();
        engine.draw(list);
    }
}

TEST_F(Drawing, TheWindowHasThePagesOfTheGamesScenesMadeBeforeItsFirstFrame) {
    // A picture nearly as large as a page fills one, so each opens the next.
    const Bitmap large(Atlas::kPageSize - 8, Atlas::kPageSize - 200);
    Window window = offscreenWindow("pages", {64, 64});
    DrawList list;
    // The game's scenes use three pages; a fourth is still made when it is needed.
    constexpr int kPagesOfTheScenes = 3;
    for (int page = 1; page <= kPagesOfTheScenes + 1; ++page) {
        SCOPED_TRACE(page);
        list.begin({64, 64}, 1);
        if (page > 1) {
            EXPECT_EQ(list.atlas.add(large).page, page - 1);
        }
        window.render(list);
        EXPECT_EQ(window.pagesMadeLate(), page > kPagesOfTheScenes ? 1 : 0);
    }
}

TEST_F(Drawing, ALetterDrawnInOnePictureWithItsOutlineLooksAsTheTwoDrawnOneOverTheOther) {
    const TextLayout layout({.text = "R", .size = 1});
    const Color fill = Color::fromBytes(239, 71, 111), ink = Color::fromBytes(26, 26, 26);
    const Vec2 screen{160, 160};
    // At the size that the letters are drawn at, with the pen on a pixel's corner, so that the pictures' texels are the
    // screen's pixels: then the two ways can only differ by rounding.
    constexpr float kPixelsPerEm = 128;
    const Vec2 pen = layout.glyphs.at(0).pen * kPixelsPerEm;
    const Vec2 place = Vec2(80) + glm::round(pen) - pen;
    Window window = offscreenWindow("letters", screen);
    std::vector<Bitmap> drawn;
    for (const bool inOne : {false, true}) {
        DrawList list;
        list.begin(screen, 1);
        list.atlas.frame = 1;
        list.place(Transform(place, 0, Vec2(kPixelsPerEm)));
        if (inOne) {
            layout.drawOutlined(list, {}, fill, ink, 0.1f);
        } else {
            layout.draw(list, {}, ink, std::numeric_limits<int>::max(), 0.1f);
            layout.draw(list, {}, fill);
        }
        EXPECT_EQ(list.indices.size(), inOne ? 6u : 12u);
        window.render(list);
        drawn.push_back(window.read());
    }
    int worst = 0;
    for (int y = 0; y < drawn[0].height; ++y) {
        for (int x = 0; x < drawn[0].width; ++x) {
            for (int channel = 0; channel < 3; ++channel)
                worst = std::max(worst, std::abs(drawn[0].at(x, y)[channel] - drawn[1].at(x, y)[channel]));
        }
    }
    EXPECT_LE(worst, 2);
}

TEST_F(Drawing, APictureThatWouldNotDrawFailsTheCheck) {
    files.provide("art/bad.svg", "<svg width=\"9\" height=\"9\">\n<circle r=\"4\" fill=\"teal\"/></svg>");
    EXPECT_THAT(checkContent(), testing::Contains(testing::StartsWith("art/bad.svg:2: the paint 'teal'")));
}

TEST_F(Drawing, TextWrapsAndShrinksIntoItsBox) {
    for (const char* text : {"Fahrzeugschäden und Knochenbrüche", "セーブデータが壊れていたため、復元しました。",
                             "كان تقدمك المحفوظ تالفًا"}) {
        const TextLayout layout({.text = text, .size = 40, .box = Vec2{150, 70}, .wrap = true});
        EXPECT_LE(layout.extent.x, 150) << text;
        EXPECT_LE(layout.extent.y, 70) << text;
        EXPECT_GT(layout.extent.y, layout.size * 2) << text;
        for (const auto& glyph : layout.glyphs) EXPECT_NE(glyph.id, 0u) << text;
    }
}

TEST_F(Drawing, ALayoutDoneAgainInTheSameMemoryMatchesAFreshOne) {
    const std::vector<TextLayout::Request> requests{
        {.text = "Fahrzeugschäden und Knochenbrüche", .size = 40, .box = Vec2{150, 70}, .wrap = true},
        {.text = "12,345", .size = 30, .box = Vec2{40, 20}},
        {.text = "كان تقدمك 12 المحفوظ", .size = 20},
        {.text = "BONE 骨 кость 뼈 <color=#ff0000>×2</color>", .size = 20, .markup = true},
        {.text = "", .size = 20},
        {.text = "a\nb", .size = 20, .align = Align::left}};
    // Laid out in the other order, so that what one layout leaves behind in the shared memory would show.
    std::vector<TextLayout> expected;
    for (const auto& request : requests | std::views::reverse) expected.emplace_back(request);
    std::ranges::reverse(expected);
    TextLayout reused;
    for (std::size_t each = 0; each < requests.size(); ++each) {
        const auto& request = requests[each];
        SCOPED_TRACE(request.text);
        reused.layOut(request);
        const TextLayout& fresh = expected[each];
        EXPECT_EQ(reused.size, fresh.size);
        EXPECT_EQ(reused.extent, fresh.extent);
        EXPECT_EQ(reused.end, fresh.end);
        ASSERT_EQ(reused.glyphs.size(), fresh.glyphs.size());
        for (std::size_t i = 0; i < fresh.glyphs.size(); ++i) {
            EXPECT_EQ(reused.glyphs[i].id, fresh.glyphs[i].id);
            EXPECT_NE(fresh.glyphs[i].id, 0u);
            EXPECT_EQ(reused.glyphs[i].character, fresh.glyphs[i].character);
            EXPECT_EQ(reused.glyphs[i].pen, fresh.glyphs[i].pen);
            EXPECT_EQ(reused.glyphs[i].color, fresh.glyphs[i].color);
        }
    }
}

TEST_F(Drawing, AScoreThatGrowsInPlayIsLaidOutInTheMemoryOfItsFirstLayout) {
    TextLayout score({.text = "", .size = 20});
    const TextLayout::Glyph* memory = score.glyphs.data();
    for (const char* text : {"0", "120", "4,560", "1,234,567", "+12,345,678 ×2"}) {
        score.layOut({.text = text, .size = 20});
        EXPECT_EQ(score.glyphs.data(), memory) << text;
    }
}

TEST_F(Drawing, ArabicRunsFromTheRightAndTagsColourOnlyWhereAllowed) {
    const TextLayout arabic({.text = "عودة", .size = 20});
    EXPECT_GT(arabic.glyphs.front().character, arabic.glyphs.back().character);

    const StyledText tagged("a<color=#ff0000>b</color><c", true);
    EXPECT_TRUE(tagged.characters == U"ab<c");
    EXPECT_EQ(tagged.colors[1], (Color{1, 0, 0}));
    EXPECT_FALSE(tagged.colors[2]);
    EXPECT_EQ(StyledText("<color=yellow>a</color>", true).characters, U"a");
    EXPECT_EQ(StyledText("<color=#ff0000>\xff", false).characters.size(), 16u);
}

}  // namespace

}  // namespace crumple

namespace crumple {
namespace {

/// The same shapes drawn in two windows: as one list, whose batches the window may join into calls, and apart, each
/// in a clip of its own, which no call joins.
struct JoinedAndApart {
    JoinedAndApart(Vec2 screen, DrawList& joinedList, DrawList& apartList)
        : joined(offscreenWindow("joined", screen)), apart(offscreenWindow("apart", screen)) {
        joined.render(joinedList);
        apart.render(apartList);
    }
    /// The largest difference in any channel of any pixel between the two.
    int largestDifference() const {
        const Bitmap a = joined.read(), b = apart.read();
        int largest = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
        return largest;
    }
    Window joined, apart;
};

/// The shapes drawn into two lists, as `JoinedAndApart` shows them: `shapes(list, clip)` calls `clip(n)` before its nth
/// shape, which in the second list gives that shape a clip of its own, a hair wider each, which rounds to the same
/// pixels.
template <class Shapes>
std::pair<DrawList, DrawList> listsJoinedAndApart(Vec2 screen, Shapes shapes) {
    const auto draw = [&](bool ownClips) {
        DrawList list;
        list.begin(screen, 1);
        list.place({});
        shapes(list, [&](int shape) {
            if (ownClips) list.state.clip = {{}, screen + Vec2(0.05f * shape, 0)};
        });
        return list;
    };
    return {draw(false), draw(true)};
}

TEST(Bitmap, HalvingWeighsColourByAlphaSoThatEdgesKeepTheirColour) {
    Bitmap bitmap(3, 2);
    std::ranges::copy(std::array<std::uint8_t, 4>{255, 0, 0, 255}, bitmap.at(0, 0));
    std::ranges::copy(std::array<std::uint8_t, 4>{0, 255, 0, 255}, bitmap.at(2, 0));
    const Bitmap half = bitmap.halved();
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_THAT(std::span(half.at(0, 0), 4), testing::ElementsAre(255, 0, 0, 64));
    EXPECT_THAT(std::span(half.at(1, 0), 4), testing::ElementsAre(0, 255, 0, 128));
}

TEST(Bitmap, ShrinkingWeighsColourByAlphaSoThatClearPixelsLendNone) {
    // Opaque red, then clear pixels that still hold blue, then half-clear green; two rows alike.
    const std::array<std::array<std::uint8_t, 4>, 6> row{
        {{255, 0, 0, 255}, {0, 0, 255, 0}, {0, 0, 255, 0}, {0, 0, 255, 0}, {0, 255, 0, 128}, {0, 255, 0, 128}}};
    Bitmap bitmap(6, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 6; ++x) std::ranges::copy(row[x], bitmap.at(x, y));
    }
    struct Case {
        int width;
        std::vector<std::array<std::uint8_t, 4>> pixels;
    };
    for (const Case& c : {Case{3, {{255, 0, 0, 128}, {0, 0, 0, 0}, {0, 255, 0, 128}}},
                          Case{2, {{255, 0, 0, 85}, {0, 255, 0, 85}}}, Case{1, {{127, 128, 0, 85}}}}) {
        SCOPED_TRACE(c.width);
        const Bitmap small = bitmap.shrunkTo(c.width);
        ASSERT_EQ(small.width, c.width);
        ASSERT_EQ(small.height, std::max(1, 2 * c.width / 6));
        for (int x = 0; x < c.width; ++x)
            EXPECT_THAT(std::span(small.at(x, 0), 4), testing::ElementsAreArray(c.pixels[x]));
    }
}

TEST(DrawList, AnOpaqueBoxOverTheWholeScreenTakesThePlaceOfAllBelowIt) {
    const Vec2 screen{200, 100};
    struct Case {
        Bounds box;
        float radius;
        Color color;
        bool hides;
    };
    const Color paper = Color::fromBytes(255, 250, 240);
    for (const Case c : {Case{{{-4, -4}, {204, 104}}, 0, paper, true},
                         {{{-4, -4}, {204, 104}}, 4, paper, true},
                         {{{-4, -4}, {204, 104}}, 10, paper, false},  // the rounding leaves the corners showing
                         {{{0, 0}, {200, 90}}, 0, paper, false},
                         {{{-4, -4}, {204, 104}}, 0, paper.withAlpha(0.9f), false}}) {
        SCOPED_TRACE(c.box.max.y + c.radius + c.color.a);
        DrawList list;
        list.begin(screen, 1);
        list.place({});
        list.circle({50, 50}, 10, kBlack);
        list.roundedRect(c.box, c.radius, c.color);
        EXPECT_EQ(list.vertices.empty(), c.hides);
        EXPECT_EQ(list.background == paper, c.hides);
    }
}

TEST(DrawList, LargePlainShapesAreFilledWithoutSamplingAndSmallOnesJoinTheirNeighbours) {
    const Atlas::Region page{.page = 0, .uv = {{0.1f, 0.1f}, {0.2f, 0.2f}}};
    const Bounds large{{0, 0}, {400, 300}}, small{{0, 0}, {20, 20}}, letter{{10, 10}, {30, 30}};
    struct Case {
        Bounds first, second;
        std::vector<bool> sampled;
    };
    for (const Case& c : {Case{small, small, {true}}, Case{large, small, {false, true}},
                          Case{small, large, {true, false, true}}, Case{large, large, {false, true, false, true}}}) {
        SCOPED_TRACE(c.sampled.size());
        DrawList list;
        list.begin({1280, 720}, 1);
        list.place({});
        for (const Bounds& box : {c.first, c.second}) {
            list.roundedRect(box, 4, kBlack.withAlpha(0.5f));
            list.quad(letter, page, kWhite);
        }
        std::vector<bool> sampled;
        for (const DrawList::Batch& batch : list.batches) sampled.push_back(batch.sampled);
        EXPECT_EQ(sampled, c.sampled);
    }
}

/// Whether the two lists show the same pixels, drawn in one window.
bool drawnAlike(Vec2 screen, DrawList& expected, DrawList& drawn) {
    Window window = offscreenWindow("alike", screen);
    window.render(expected);
    const Bitmap wanted = window.read();
    window.render(drawn);
    return window.read().pixels == wanted.pixels;
}

TEST(DrawList, TrianglesThatReachOutOfTheTargetAreCutAtItsEdgeAndThoseBeyondItLeftOut) {
    const Vec2 screen{200, 100};
    const Atlas::Region page{.page = 0, .uv = {{0.1f, 0.1f}, {0.3f, 0.2f}}};
    DrawList list;
    list.begin(screen, 1);
    list.place({});
    // Half off the left, wholly within, and wholly off the right; then, in a clip of its own, across a corner.
    list.quad({{-50, 20}, {50, 40}}, page, kWhite);
    list.quad({{60, 20}, {80, 40}}, page, kWhite);
    list.quad({{210, 20}, {260, 40}}, page, kWhite);
    list.clipTo({{100, 0}, {200, 100}});
    list.quad({{180, 80}, {220, 120}}, page, kWhite);
    ASSERT_EQ(list.batches.size(), 2u);
    list.cropToTarget();

    double area = 0;
    const auto [low, high] = std::pair(Vec2(0), screen);
    for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const Vec2 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position,
                   c = list.vertices[list.indices[i + 2]].position;
        for (const Vec2 p : {a, b, c})
            EXPECT_TRUE(p.x >= low.x && p.y >= low.y && p.x <= high.x && p.y <= high.y) << p.x << " " << p.y;
        // The texel goes with the point: across the first quad, a tenth of the page's width for each 50 pixels.
        for (int k = 0; k < 3; ++k) {
            const DrawList::Vertex& v = list.vertices[list.indices[i + k]];
            if (v.position.x <= 50) {
                EXPECT_NEAR(v.uv.x, 0.1f + 0.2f * (v.position.x + 50) / 100, 1e-5f);
            }
        }
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    // What shows: half of the first, all of the second, none of the third, and a quarter of the fourth.
    EXPECT_NEAR(area, 50 * 20 + 20 * 20 + 20 * 20, 1e-3);
    // Each batch keeps its own triangles.
    for (std::size_t i = 0; i < list.indices.size(); ++i) {
        const bool second = static_cast<int>(i) >= list.batches[1].firstIndex;
        EXPECT_EQ(list.vertices[list.indices[i]].position.x >= 180, second) << i;
    }
}

TEST(DrawList, TrianglesThatShareAnEdgeAreCutAtTheSamePointOfIt) {
    // Each pair lies on either side of an edge that crosses the box's right side, the two going along it opposite ways,
    // as a shape's neighbouring triangles do. Cut a hair apart, they may both fill a pixel under the edge, or neither.
    const Bounds box{{0, 0}, {1000, 10000}};
    std::uint32_t seed = 12345;
    const auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / (1 << 24);
    };
    std::vector<DrawList::Vertex> one, other, spare;
    for (int pair = 0; pair < 200; ++pair) {
        const DrawList::Vertex a{{900 * next(), 1000 + 8000 * next()}, {}, {next(), next()}};
        const DrawList::Vertex b{{1000 + 900 * next(), 1000 + 8000 * next()}, {}, {next(), next()}};
        const DrawList::Vertex c{a.position + Vec2(-100, 500), {}, {}}, d{a.position + Vec2(-100, -500), {}, {}};
        one.assign({a, b, c});
        other.assign({b, a, d});
        cutTo(box, one, spare);
        cutTo(box, other, spare);
        const auto meets = [&](const DrawList::Vertex& cut) {
            return cut.position.x == box.max.x && std::ranges::any_of(other, [&](const DrawList::Vertex& v) {
                       return v.position == cut.position && v.uv == cut.uv;
                   });
        };
        EXPECT_EQ(std::ranges::count_if(one, meets), 1) << pair;
    }
}

TEST(DrawList, ALargeDiscIsFilledOnceByTrianglesThatCrossItOnlyAFewTimes) {
    const Vec2 screen{2340, 1080};
    DrawList list;
    list.begin(screen, 1);
    list.place({});
    list.circle(screen / 2.0f, 500, kWhite.withAlpha(0.25f));
    // The feather's outer points are clear; the triangles between three of the outline's points fill the inside.
    const auto inner = [&](int index) { return list.vertices[index].color[3] > 0; };
    double inside = 0, edges = 0;
    for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const int a = list.indices[i], b = list.indices[i + 1], c = list.indices[i + 2];
        if (!inner(a) || !inner(b) || !inner(c)) continue;
        const Vec2 p = list.vertices[a].position, q = list.vertices[b].position, r = list.vertices[c].position;
        inside += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
        edges += distance(p, q) + distance(q, r) + distance(r, p);
    }
    std::vector<Vec2> outline;
    for (const DrawList::Vertex& v : list.vertices) {
        if (v.color[3] > 0) outline.push_back(v.position);
    }
    ASSERT_GT(outline.size(), 32u);
    double twice = 0, around = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
        around += distance(p, q);
    }
    EXPECT_NEAR(inside, std::abs(twice) / 2, 1);
    // The triangles' sides come to about 10 times around the disc; a fan from one point of the outline, whose every
    // triangle crosses the disc, came to 37.
    EXPECT_LT(edges, 15 * around);
}

TEST(DrawList, WhatAnOpaqueBandAlongAnEdgeWillHideIsCutFromAllThatComesBeforeIt) {
    const Vec2 screen{320, 200};
    constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
    // The ground as a box of the interface draws it, and as the world's solid blocks draw theirs.
    for (const bool asOutline : {false, true}) {
        SCOPED_TRACE(asOutline ? "drawn as its outline" : "drawn as a box");
        // The band's clip reaches beyond the screen in the list drawn for comparison, so that it hides nothing there.
        const auto draw = [&](Bounds bandClip) {
            DrawList list;
            list.begin(screen, 1);
            list.place({});
            list.roundedRect(Bounds::around({160, 50}, Vec2(60)), 30, kRed);  // half over the band
            list.roundedRect({{20, 5}, {60, 30}}, 4, kGreen);                 // wholly under it
            list.state.clip = bandClip;
            const Bounds ground{{-10, -10}, {330, 50}};  // along the bottom
            if (asOutline) {
                list.roundedPolygon(ground, 0, kBlue);
            } else {
                list.roundedRect(ground, 0, kBlue);
            }
            list.state.clip = {{}, screen};
            list.roundedRect({{100, 20}, {140, 70}}, 6, kWhite);  // over it
            return list;
        };
        DrawList cut = draw({{}, screen}), whole = draw({{}, screen + Vec2(0, 1)});
        using Bytes = std::array<std::uint8_t, 4>;
        const Bytes red{255, 0, 0, 255}, green{0, 255, 0, 255}, white{255, 255, 255, 255};
        const auto drawnIn = [&](const DrawList& list, const Bytes& color) {
            return std::ranges::count_if(list.indices, [&](int index) { return list.vertices[index].color == color; });
        };
        const auto overBefore = drawnIn(cut, white);
        cut.cropToTarget();
        whole.cropToTarget();
        EXPECT_EQ(drawnIn(cut, green), 0);
        EXPECT_GT(drawnIn(cut, red), 0);
        EXPECT_EQ(drawnIn(cut, white), overBefore);
        EXPECT_GT(drawnIn(whole, green), 0);
        for (const int index : cut.indices) {
            // The screen's rows run downwards, so the band's top lies 50 above its bottom.
            const DrawList::Vertex& v = cut.vertices[index];
            if (v.color == red) {
                EXPECT_LE(v.position.y, screen.y - 50 + 1e-3f);
            }
        }

        EXPECT_TRUE(drawnAlike(screen, whole, cut));
    }
}

TEST(DrawList, WhatALargeOpaqueBoxWithinTheScreenHidesWhollyIsLeftOutOfAllThatComesBeforeIt) {
    const Vec2 screen{320, 200};
    constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
    // A card in the middle of the screen, as a panel's is over the world. Its clip reaches beyond the screen in the
    // list drawn for comparison, so that it hides nothing there; a card that lets through what lies under it hides
    // nothing either.
    const auto draw = [&](Bounds cardClip, float cardAlpha) {
        DrawList list;
        list.begin(screen, 1);
        list.place({});
        list.roundedRect({{95, 65}, {125, 85}}, 4, kGreen);                    // wholly under the card
        list.roundedRect({{200, 70}, {226, 100}}, 4, kGreen.withAlpha(0.5f));  // under it too, and blended
        list.roundedRect(Bounds::around({100, 140}, Vec2(40)), 10, kRed);      // over its rounded corner
        list.roundedRect({{20, 95}, {300, 105}}, 4, kBlue);                    // across it
        list.state.clip = cardClip;
        list.roundedRect({{80, 50}, {240, 150}}, 12, kWhite.withAlpha(cardAlpha));
        list.state.clip = {{}, screen};
        list.roundedRect({{140, 80}, {180, 120}}, 6, kBlue.withAlpha(0.5f));  // over it
        return list;
    };
    const auto drawn = [&](const DrawList& list, auto colored) {
        return std::ranges::count_if(list.indices, [&](int index) { return colored(list.vertices[index].color); });
    };
    const auto green = [](const auto& c) { return c[0] == 0 && c[1] > 0 && c[2] == 0; };
    const auto red = [](const auto& c) { return c[0] > 0 && c[1] == 0 && c[2] == 0; };
    const auto blue = [](const auto& c) { return c[0] == 0 && c[1] == 0 && c[2] > 0; };
    DrawList cut = draw({{}, screen}, 1), whole = draw({{}, screen + Vec2(0, 1)}, 1), seen = draw({{}, screen}, 0.9f);
    const auto redBefore = drawn(cut, red), blueBefore = drawn(cut, blue);
    for (DrawList* list : {&cut, &whole, &seen}) list->cropToTarget();
    EXPECT_EQ(drawn(cut, green), 0);
    EXPECT_GT(drawn(whole, green), 0);
    // Of the box over the corner, only the slices that lie wholly on the card go.
    EXPECT_GT(drawn(cut, red), 0);
    EXPECT_LE(drawn(cut, red), redBefore);
    EXPECT_EQ(drawn(cut, blue), blueBefore);
    EXPECT_EQ(seen.indices.size(), whole.indices.size());

    EXPECT_TRUE(drawnAlike(screen, whole, cut));
}

TEST(DrawList, DotsWhollyUnderTheOpaqueDotsAfterThemAreLeftOutAndTheRestLookTheSame) {
    const Vec2 screen{240, 160};
    struct Case {
        Vec2 centre;
        float width;
        Color color;
        bool shows;
    };
    // Two opaque dots side by side and a see-through one are drawn last, over dots of their own colours.
    const Case cases[] = {
        {{100, 80}, 40, {1, 0, 0}, false},                      // deep within the left one
        {{125, 80}, 44, {0, 1, 0}, false},                      // within the two together, neither alone
        {{90, 70}, 20, Color{1, 0, 1}.withAlpha(0.5f), false},  // see-through, within the left one
        {{100, 111}, 20, {0, 0, 1}, true},                      // out of the left one by a pixel
        {{205, 80}, 20, {1, 1, 0}, true},                       // under the see-through one
        {{100, 80}, 80, {1, 1, 1}, true},
        {{150, 80}, 80, {0.5f, 0.5f, 0.5f}, true},
        {{205, 80}, 50, Color{0, 1, 1}.withAlpha(0.5f), true},
    };
    std::vector<DrawList::Dot> dots;
    for (const Case& c : cases) dots.push_back({Transform(c.centre, 30, Vec2(c.width)), c.color});
    DrawList cut, whole;
    for (DrawList* list : {&cut, &whole}) list->begin(screen, 1);
    cut.dots(dots);
    for (const DrawList::Dot& dot : dots) {
        whole.place(dot.place);
        whole.roundedRect(Bounds::around({}, Vec2(1)), 0.5f, dot.color);
    }
    // Each dot's colour, as its vertices carry it: premultiplied.
    const auto shown = [](const DrawList& list, Color color) {
        const auto byte = [&](float channel) { return static_cast<std::uint8_t>(channel * color.a * 255 + 0.5f); };
        const std::array<std::uint8_t, 4> packed{byte(color.r), byte(color.g), byte(color.b), byte(1)};
        return std::ranges::any_of(list.indices, [&](int index) { return list.vertices[index].color == packed; });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.centre.x << "," << c.centre.y);
        EXPECT_TRUE(shown(whole, c.color));
        EXPECT_EQ(shown(cut, c.color), c.shows);
    }
    EXPECT_TRUE(drawnAlike(screen, whole, cut));
}

TEST(DrawList, OnlyWhatShowsBelowTheLineIsDrawnOfALargeBoxAndASmallOneWhole) {
    const Vec2 screen{640, 400};
    const auto draw = [&](const Bounds& box, float top, bool cut) {
        DrawList list;
        list.begin(screen, 1);
        list.place({});
        if (cut) {
            list.roundedRectBelow(box, 20, kBlack, top);
        } else {
            list.roundedRect(box, 20, kBlack);
        }
        return list;
    };
    const Bounds large{{20, 20}, {620, 320}}, small{{20, 20}, {80, 60}};
    const DrawList cut = draw(large, 100, true), whole = draw(large, 100, false);
    ASSERT_FALSE(cut.indices.empty());
    EXPECT_LT(cut.indices.size(), whole.indices.size());
    float lowest = 1e9f, highest = -1e9f;
    for (const DrawList::Vertex& v : cut.vertices) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    // The screen's rows run downwards. The soft edge reaches a pixel beyond the cut, as beyond the box's own edge.
    EXPECT_GE(lowest, screen.y - 101.01f);
    EXPECT_NEAR(highest, screen.y - 19, 0.01f);
    EXPECT_EQ(draw(small, 30, true).indices, draw(small, 30, false).indices);
    EXPECT_TRUE(draw(large, 10, true).indices.empty());

    // What shows of a large lip is small, but it joins the plain call that its face opens, not the sampled one of the
    // picture before it, so that none of its pixels sample the page.
    DrawList card;
    card.begin(screen, 1);
    card.place({});
    card.circle({400, 350}, 10, kWhite);
    const int lip = std::ssize(card.indices);
    const Bounds face{{20, 26}, {320, 226}};
    card.roundedRectBelow({face.min - Vec2(0, 6), face.max - Vec2(0, 6)}, 20, kBlack, face.min.y + 20);
    card.roundedRect(face, 20, kWhite);
    ASSERT_EQ(card.batches.size(), 2u);
    EXPECT_TRUE(card.batches[0].sampled);
    EXPECT_FALSE(card.batches[1].sampled);
    EXPECT_EQ(card.batches[1].firstIndex, lip);
}

TEST(DrawList, CallsJoinedAcrossTheCallsBetweenThatTheyDoNotOverlapLookTheSame) {
    // Cards whose large plain faces and small sampled marks take turns, as the map choice's do: apart, the window
    // draws every face in one call and every mark in another; overlapping, each face must still cover the mark
    // before it. Drawn again with each card in a clip of its own, which no call can join, they must look the same.
    const Vec2 screen{320, 200};
    struct Case {
        const char* name;
        float step;
        int rows;
    };
    // Cards in two rows go down each column before the next, as the map choice's grid does.
    const Case cases[] = {
        {"apart", 75, 1}, {"overlapping", 40, 1}, {"in two rows, apart", 75, 2}, {"in two rows, overlapping", 40, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&](bool ownClips) {
            DrawList list;
            list.begin(screen, 1);
            list.place({});
            for (int card = 0; card < 4 * c.rows; ++card) {
                // A hair wider each, which rounds to the same pixels.
                if (ownClips) list.state.clip = {{}, screen + Vec2(0.05f * (card + 1), 0)};
                const float left = 10 + c.step * (card / c.rows), bottom = 10.0f + 100 * (card % c.rows);
                const Color face = Color::fromBytes(30 * card, 200 - 20 * card, 120);
                list.roundedRectBelow({{left, bottom - 3}, {left + 60, bottom + 77}}, 8, face * 0.5f, bottom + 8);
                list.roundedRect({{left, bottom}, {left + 60, bottom + 80}}, 8, face);
                list.circle({left + 42, bottom + 40}, 6, Color::fromBytes(250, 230, 30 * card));
            }
            return list;
        };
        DrawList joined = draw(false), apart = draw(true);
        ASSERT_GE(joined.batches.size(), 8u);
        const JoinedAndApart drawn(screen, joined, apart);
        EXPECT_EQ(drawn.largestDifference(), 0);
    }
}

TEST(DrawList, ABandsInsideIsDrawnFirstWhereNothingBeforeItTouchesItAndLooksTheSame) {
    // Sampled dots lie behind an opaque band along an edge, some across its edge, and more lie over it, as Home's
    // backdrop, ground and rider do. What comes before the band is cut to meet its inside, so the window draws the
    // inside first and the dots in one call, with the band's feather among them, in its place. Drawn again with each
    // dot in a clip of its own, which no call can join, the band drawn whole in its place, it must look the same.
    const Vec2 screen{320, 200};
    struct Case {
        const char* name;
        Bounds band;
        float radius;
        int calls;
    };
    const Case cases[] = {
        {"a ground whose top lies between pixels", {{-10, -20}, {330, 61.3f}}, 0, 2},
        {"a wall whose edge lies between pixels", {{-20, -10}, {80.4f, 210}}, 0, 2},
        {"a ceiling", {{-10, 133.7f}, {330, 220}}, 0, 2},
        // A pixel's centre on its edge might be drawn by both, and the rounding leaves room under its edge where the
        // dots before it still show: drawn in its place, it parts the dots' calls.
        {"a ground whose top lies on the pixels' centres", {{-10, -20}, {330, 60.5f}}, 0, 3},
        {"a rounded ground", {{-30, -20}, {350, 61.3f}}, 12, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&](bool ownClips) {
            DrawList list;
            list.begin(screen, 1);
            list.place({});
            int dot = 0;
            const auto dots = [&](float y, float step, float radius, float alpha) {
                for (int k = 0; k < 6; ++k, ++dot) {
                    // A hair wider each, which rounds to the same pixels.
                    if (ownClips) list.state.clip = {{}, screen + Vec2(0.05f * (dot + 1), 0)};
                    const Color color = Color::fromBytes(40 * k, 220 - 30 * k, 90 + 10 * dot).withAlpha(alpha);
                    list.circle({17 + 55 * k, y + step * (k % 3)}, radius, color);
                }
            };
            // Some of those behind lie across each band's edge, and some of those over it across its inside.
            dots(21, 41, 14, 1);
            dots(59, 41, 11, 0.7f);
            // Apart, in a clip a hair wider than the screen, the band is no band: nothing before it is cut.
            list.state.clip = {{}, screen + Vec2(ownClips ? 0.01f : 0, 0)};
            list.roundedRect(c.band, c.radius, Color::fromBytes(56, 72, 60));
            dots(30, 0, 9, 1);
            dots(160, 0, 9, 1);
            return list;
        };
        DrawList joined = draw(false), apart = draw(true);
        const JoinedAndApart drawn(screen, joined, apart);
        EXPECT_EQ(drawn.joined.callsGiven(), c.calls);
        // Apart, each batch that is left after the crop takes a call of its own.
        int batches = 0;
        for (std::size_t i = 0; i < apart.batches.size(); ++i)
            batches +=
                DrawList::Batch::endOf(apart.batches, i, std::ssize(apart.indices)) > apart.batches[i].firstIndex;
        EXPECT_EQ(drawn.apart.callsGiven(), batches);
        EXPECT_EQ(drawn.largestDifference(), 0);
    }
}

TEST(DrawList, APlainCallOpaqueThroughoutIsFilledWithoutBlendingAndLooksTheSame) {
    // The ground's inside, drawn first in a call of its own, is opaque throughout, so it is filled without blending.
    // A large half-clear box that joins that call, across the sampled dots that it does not overlap, makes the call
    // blend again. Drawn again with each shape in a clip of its own, where the ground is no band and every plain call
    // holds a soft edge, it must look the same.
    const Vec2 screen{320, 200};
    struct Case {
        const char* name;
        bool clearBox;
        int calls, unblended;
    };
    const Case cases[] = {{"the ground alone", false, 2, 1}, {"a half-clear box joins the ground's call", true, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [joined, apart] = listsJoinedAndApart(screen, [&](DrawList& list, auto clip) {
            clip(1);
            list.circle({60, 60}, 14, Color::fromBytes(240, 180, 40));
            clip(2);
            list.roundedRect({{-10, -20}, {330, 61.3f}}, 0, Color::fromBytes(56, 72, 60));
            clip(3);
            list.circle({200, 40}, 9, Color::fromBytes(60, 200, 220).withAlpha(0.8f));
            clip(4);
            if (c.clearBox) list.roundedRect({{40, 110}, {280, 190}}, 6, Color::fromBytes(200, 60, 90).withAlpha(0.5f));
        });
        const JoinedAndApart drawn(screen, joined, apart);
        EXPECT_EQ(drawn.joined.callsGiven(), c.calls);
        EXPECT_EQ(drawn.joined.unblendedCalls(), c.unblended);
        EXPECT_EQ(drawn.apart.unblendedCalls(), 0);
        EXPECT_EQ(drawn.largestDifference(), 0);
        // Half of the box's colour over the black screen, as blending gives it.
        if (c.clearBox) {
            const Bitmap shown = drawn.joined.read();
            EXPECT_THAT(std::span(shown.at(160, 50), 3), testing::ElementsAre(100, 30, 45));
        }
    }
}

TEST(DrawList, ACallThatOverlapsNothingBeforeItIsDrawnFirstOnlyToLetALaterBatchJoinAcrossIt) {
    // A sampled dot, a large plain box that overlaps nothing before it, a dot apart from both, which joins the first,
    // and then a shape over one of them. A dot over the box joins the dots' call, with the box drawn first; a box
    // over the first dot joins the box's call where it stands, which drawing the box first would part from it.
    const Vec2 screen{320, 200};
    struct Case {
        const char* name;
        bool dotOverTheBox;
        int calls;
    };
    const Case cases[] = {{"a dot over the box", true, 2}, {"a box over the dot", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [joined, apart] = listsJoinedAndApart(screen, [&](DrawList& list, auto clip) {
            clip(1);
            list.circle({50, 50}, 10, Color::fromBytes(250, 200, 40));
            clip(2);
            list.roundedRect({{150, 20}, {230, 100}}, 6, Color::fromBytes(40, 90, 200));
            clip(3);
            list.circle({280, 170}, 8, Color::fromBytes(90, 220, 220));
            clip(4);
            if (c.dotOverTheBox) {
                list.circle({150, 60}, 12, Color::fromBytes(200, 40, 90).withAlpha(0.8f));
            } else {
                list.roundedRect({{40, 40}, {120, 120}}, 6, Color::fromBytes(30, 160, 80).withAlpha(0.8f));
            }
        });
        const JoinedAndApart drawn(screen, joined, apart);
        EXPECT_EQ(drawn.joined.callsGiven(), c.calls);
        EXPECT_EQ(drawn.apart.callsGiven(), 4);
        EXPECT_EQ(drawn.largestDifference(), 0);
    }
}

/// How much of a pixel, from its centre, a shape with a soft edge one pixel wide covers.
float softCover(float signedDistance) {
    return std::clamp(1 - signedDistance, 0.0f, 1.0f);
}

float roundedBoxDistance(Vec2 point, const Bounds& box, float radius) {
    const Vec2 beyond = glm::abs(point - box.centre()) - (box.size() / 2.0f - radius);
    return length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

TEST(DrawList, SmallShapesAreAFewQuadsWithTheSoftEdgeOfTheirOutline) {
    // Small for this screen: none covers a share of it that pays for a call of its own.
    const Vec2 screen{640, 400};
    struct Case {
        Bounds box;
        float radius;
        std::size_t triangles, steadyTriangles;
    };
    const Case cases[] = {
        {Bounds::around({16, 16}, Vec2(6)), 3, 2, 2},          // a dot: one quad of a disc
        {Bounds::around({50, 30}, Vec2(26.6f)), 13.3f, 2, 2},  // a circle between two discs' sizes
        {{{80, 10}, {150, 40}}, 6, 18, 6},                     // a card: corners, sides and middle; then two ends
        {{{10, 60}, {50, 66}}, 0, 6, 6},                       // a long chip: ends and middle of a square
        {{{20, 100}, {34, 108}}, 0, 1, 1},                     // a short chip: a square stretched, in one triangle
        {{{70, 60}, {150, 84}}, 12, 6, 6},                     // a capsule: two ends and a middle
        {{{5, 80}, {12, 87}}, 0, 1, 1},                        // a square speck
        {{{170.3f, 12.6f}, {231.1f, 47.2f}}, 9.5f, 18, 6},     // a card between pixels
        {{{250, 10}, {280, 90}}, 8, 18, 6},                    // a tall card
    };
    Window window = offscreenWindow("shapes", screen);
    DrawList list;
    float slicedWorst = 0;
    // Cut from blobs when first seen; from the second frame at the same size and place, a card takes three slices of
    // a picture of its ends, which is no further from the true shape.
    for (const std::uint64_t frame : {1, 2}) {
        list.begin(screen, 1);
        list.atlas.frame = frame;
        list.place({});
        for (const Case& c : cases) {
            const std::size_t before = list.indices.size();
            list.roundedRect(c.box, c.radius, kWhite);
            EXPECT_EQ((list.indices.size() - before) / 3, frame == 1 ? c.triangles : c.steadyTriangles) << c.box.min.x;
        }
        window.render(list);
        const Bitmap drawn = window.read();

        double drawnCover = 0, wantedCover = 0;
        float worst = 0;
        for (int y = 0; y < drawn.height; ++y) {
            for (int x = 0; x < drawn.width; ++x) {
                // The list's `y` runs up the screen.
                const Vec2 centre{x + 0.5f, screen.y - y - 0.5f};
                float wanted = 0;
                for (const Case& c : cases)
                    wanted = std::max(wanted, softCover(roundedBoxDistance(centre, c.box, c.radius)));
                const float cover = drawn.at(x, y)[0] / 255.0f;
                drawnCover += cover;
                wantedCover += wanted;
                worst = std::max(worst, std::abs(cover - wanted));
            }
        }
        EXPECT_LT(worst, frame == 1 ? 0.35f : slicedWorst) << frame;
        slicedWorst = worst;
        EXPECT_NEAR(drawnCover, wantedCover, wantedCover * (frame == 1 ? 0.02 : 0.005)) << frame;
    }
}

TEST(DrawList, ABoxThatGrowsAcrossOrMovesEachFrameStaysCutFromABlobAndOneThatGrowsAlongKeepsItsEnds) {
    const Vec2 screen{640, 400};
    struct Case {
        Vec2 grows;
        float moves;
        std::size_t steadyTriangles;
    };
    for (const Case& c : {Case{{0, 1}, 0, 18}, Case{{}, 0.25f, 18}, Case{{1, 0}, 0, 6}}) {
        DrawList list;
        list.atlas.takeUploads();  // the blank page's
        for (std::uint64_t frame = 1; frame <= 4; ++frame) {
            list.begin(screen, 1);
            list.atlas.frame = frame;
            list.place({});
            const float f = static_cast<float>(frame);
            list.roundedRect({{80, 10 + c.moves * f}, Vec2(150, 40 + c.moves * f) + c.grows * f}, 6, kWhite);
            EXPECT_EQ(list.indices.size() / 3, frame == 1 ? 18u : c.steadyTriangles) << frame;
            // Only a steady box's ends are drawn, once.
            EXPECT_EQ(list.atlas.takeUploads().size(), frame == 2 && c.steadyTriangles == 6 ? 1u : 0u) << frame;
        }
    }
}

}  // namespace
TEST(Window, WhatIsReadIsTheScreenFromItsTopRowDownInRedGreenBlueAndOpaque) {
    const Vec2 screen{64, 32};
    Window window = offscreenWindow("read", screen);
    DrawList list;
    list.begin(screen, 1);
    list.place({});
    const Color box = Color::fromBytes(200, 30, 90);
    // The list's `y` runs up the screen: this is the top left.
    list.roundedRect({{0, 24}, {16, 32}}, 0, box);
    window.render(list);
    const Bitmap read = window.read();
    ASSERT_EQ(Vec2(read.width, read.height), screen);
    const auto pixel = [&](int x, int y) { return std::vector<int>(read.at(x, y), read.at(x, y) + Bitmap::kChannels); };
    EXPECT_EQ(pixel(2, 2), (std::vector{200, 30, 90, 255}));
    EXPECT_EQ(pixel(15, 7), pixel(2, 2));
    for (const auto& [x, y] : {std::pair{2, 29}, {60, 2}, {16, 2}, {2, 8}}) {
        SCOPED_TRACE(x * 100 + y);
        EXPECT_NE(pixel(x, y), pixel(2, 2));
        EXPECT_EQ(pixel(x, y)[3], 255);
    }
}

TEST(Window, EachOfTwoWindowsReadsItsOwnScreenWhicheverDrewLast) {
    // As tests that hold a frame kept from frame to frame against one drawn afresh do: each read once read the window
    // that had drawn last, so that the two always looked the same.
    const Vec2 screen{32, 32};
    Window first = offscreenWindow("first", screen), second = offscreenWindow("second", screen);
    DrawList red, blue;
    for (auto [list, color] :
         {std::pair{&red, Color::fromBytes(220, 20, 20)}, {&blue, Color::fromBytes(20, 20, 220)}}) {
        list->begin(screen, 1);
        list->place({});
        list->background = color;
    }
    first.render(red);
    second.render(blue);
    for (const auto& [window, red] : {std::pair{&first, 220}, {&second, 20}, {&first, 220}}) {
        const Bitmap read = window->read();
        EXPECT_EQ(read.at(16, 16)[0], red);
    }
}

}  // namespace crumple
