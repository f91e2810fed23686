/*
 * Drives a scroll view with taps, drags and the mouse wheel and checks where its content comes to
 * rest. A position of 0 shows the first card and negative ones show later cards; the far end is
 * the view's width less the scaled width of the content. All cards add to one click count, which
 * shows whether a touch was taken as a click or as a scroll.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "engine/ui/query.h"
#include "engine/ui/rect.h"
#include "support/touch_test.h"

namespace crumple {
namespace {

/// A window 400 wide on twenty buttons 100 wide, so that it scrolls from 0 to -1600.
class ScrollViewTest : public TouchTest {
protected:
    void SetUp() override {
        show(R"(
- name: view
  Rect: {size: [400, 100]}
  ScrollView: {content: "@cards", axis: x}
  children:
    - id: cards
      Rect: {anchor: [0, 0.5], pivot: [0, 0.5]}
      Row: {fit: true}
      children: [{name: card, Rect: {}, Button: {}, repeat: {count: 20, step: 0}}])");
        view = named<ScrollView>("view");
        for (Button* card : findComponents<Button>()) card->clicked.connect([this] { ++clicks; });
    }

    Ref<ScrollView> view;
    int clicks = 0;
};

TEST_F(ScrollViewTest, ADragScrollsInsteadOfClickingAndGlidesOn) {
    tap({50, 0});
    EXPECT_EQ(clicks, 1);

    drag({150, 0}, {-50, 30});
    // The content follows the finger by -200 along x, and the 30 along y is dropped.
    EXPECT_THAT(view->position(), IsAt(-200, 0));
    lift({-50, 30});
    runFrames(5);
    EXPECT_LT(view->position().x, -240);

    tap({50, 0});
    const Vec2 caught = view->position();
    runSeconds(1);
    EXPECT_EQ(view->position(), caught);
    // The second tap landed on gliding content, so it stopped the glide and did not count as a
    // click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ResistsBeyondItsEndsAndSpringsBack) {
    drag({-150, 0}, {150, 0});
    // Past its end the content follows the finger only in part, by less than half of the 300.
    EXPECT_THAT(view->position().x, testing::AllOf(testing::Gt(40), testing::Lt(150)));
    lift({150, 0});
    runSeconds(1);
    EXPECT_THAT(view->position(), IsAt(0, 0));

    input().turnWheel(-100, Canvas::toScreen({}));
    runFrames();
    // The wheel asks for more than the range holds and is stopped at the end, 400 - 2000.
    EXPECT_THAT(view->position(), IsAt(-1600, 0));
}

TEST_F(ScrollViewTest, AtRestItStillSpringsBackWhenItsRangeOrContentChanges) {
    Object& cards = view->content->object();
    const auto settle = [&] {
        runSeconds(1);
        return view->position();
    };
    input().turnWheel(-100, Canvas::toScreen({}));
    EXPECT_THAT(settle(), IsAt(-1600, 0));

    view->object().get<Rect>().setSize({800, 100});
    // The wider view moves the end to 800 - 2000 = -1200.
    EXPECT_THAT(settle(), IsAt(-1200, 0));
    cards.setLocalScale(0.5f);
    // At half scale the content is 1000 wide, so the end is 800 - 1000 = -200.
    EXPECT_THAT(settle(), IsAt(-200, 0));
    cards.setLocalPosition({300, cards.localPosition().y});
    EXPECT_THAT(settle(), IsAt(0, 0));
}

TEST_F(ScrollViewTest, AScriptFindsAndReachesACardThatIsOutOfSight) {
    show(R"(
- {name: parked, Rect: {}, Button: {}, position: [0, 900]}
- {name: faded, Rect: {}, Button: {}, position: [0, 200], CanvasGroup: {alpha: 0}}
- {id: close, Rect: {}, Button: {onClick: Object.setActive(false) @close}, position: [0, -200]})");
    const std::vector<Widget*> found = visibleWidgets();
    // The 20 cards and the close button; parked lies outside the canvas and faded has no opacity.
    ASSERT_EQ(found.size(), 21u);
    EXPECT_THAT(found.back()->actions(), testing::ElementsAre("Object.setActive"));

    const Widget& card = *found[12];
    EXPECT_FALSE(isReachable(card));
    scrollIntoView(card);
    EXPECT_TRUE(isReachable(card));
    // It scrolls just far enough for the card's right edge to meet the view's at 200, which puts
    // its centre at 150.
    EXPECT_THAT(Canvas::fromScreen(placeOnScreen(card)), IsAt(150, 0));

    show("\n- {Rect: {stretch: both, size: 0}, Image: {}}");
    // The image shown last covers the whole canvas and takes the touch.
    EXPECT_FALSE(isReachable(card));
}

}  // namespace
}  // namespace crumple
