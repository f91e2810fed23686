/*
 * Checks when placedTexts says that one text overlaps another. Each case shows FIRST and then
 * SECOND, in some cases with an image between them or over both, and reads the overlaps of the
 * two. Only the later text names the earlier one; FIRST is expected to report nothing in every
 * case.
 */
#include "engine/ui/query.h"

#include "support/touch_test.h"

namespace crumple {
namespace {

using QueryTest = TouchTest;

TEST_F(QueryTest, ATextOverAnotherThatShowsIsNamedUnlessItIsSetThereOnPurpose) {
    const std::string first = "\n- {name: first, Rect: {size: [200, 40]}, Text: {text: FIRST, size: 30}}";
    // The extra text lands inside the braces of Text, so it has to begin with a comma.
    const auto second = [](const char* position, const char* extra = "") {
        return fmt::format(
            "{{name: second, Rect: {{size: [200, 40]}}, Text: {{text: SECOND, size: 30{}}}, position: {}}}", extra,
            position);
    };
    const auto scrim = [](float alpha) {
        return fmt::format("\n- {{Rect: {{stretch: both}}, Image: {{color: [\"#000000\", {}]}}}}", alpha);
    };
    struct Case {
        const char* name;
        std::string children;
        const char* overlaps;
    };
    // At an offset of 28 the two boxes, each 40 high, still share 12 units, so it is the letters
    // that count, and an outline makes them larger. A strong dim between the texts or a plain
    // opaque card over both clears the report, while a faint dim or a picture does not. The
    // layered mark excuses an overlap only between children of the same parent.
    const Case cases[] = {
        {"apart", first + "\n- " + second("[0, 60]"), ""},
        {"over it", first + "\n- " + second("[20, 10]"), "FIRST"},
        {"its letters just clear", first + "\n- " + second("[0, 28]"), ""},
        {"its outline over it", first + "\n- " + second("[0, 28]", ", outline: 0.2"), "FIRST"},
        {"over it, with a dim between", first + scrim(0.6f) + "\n- " + second("[20, 10]"), ""},
        {"over it, with a faint catcher of touches between", first + scrim(0.1f) + "\n- " + second("[20, 10]"),
         "FIRST"},
        {"under a card drawn over both",
         first + "\n- " + second("[20, 10]") + "\n- {Rect: {size: [300, 100]}, Image: {color: \"#ffffff\"}}", ""},
        {"under a picture drawn over both",
         first + "\n- " + second("[20, 10]") + "\n- {Rect: {size: [300, 100]}, Image: {image: items/coin}}", "FIRST"},
        {"layered beside it", first + "\n- " + second("[20, 10]", ", layered: true"), ""},
        {"layered, under another parent", first + "\n- {children: [" + second("[20, 10]", ", layered: true") + "]}",
         "FIRST"},
    };
    for (const Case& c : cases) {
        Object& canvas = show(c.children);
        runFrames();
        const std::vector<std::pair<std::string, Placed>> texts = placedTexts();
        // A failed count ends the test here, before the indexing below can go past the end.
        ASSERT_EQ(texts.size(), 2) << c.name;
        EXPECT_EQ(texts[0].second.overlaps, "") << c.name;
        EXPECT_EQ(texts[1].second.overlaps, c.overlaps) << c.name;
        canvas.destroy();
        // The frame lets the destroyed canvas go before the next case counts its texts.
        runFrames();
    }
}

}  // namespace

}  // namespace crumple
