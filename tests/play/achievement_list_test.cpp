/*
 * Opens the achievement list from the start screen and checks what a player would see there. One
 * test runs on each of the given screen shapes and scrolls the list from end to end; the other
 * looks at a single row, at its progress text and at its layout in Arabic.
 */
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/shell/scroll_limits.h"
#include "support/game_test.h"

namespace crumple {
namespace {

/// The achievements on a screen of one of the shapes whose scroll limits the list has to suit.
using AchievementList = ScreenShapeTest;

TEST_P(AchievementList, ShowsItsFirstRowAtTheTopAndItsLastAtTheEnd) {
    play(
        "give _fistho 1\nuntil tappable StartManager.clickPlay\n"
        "tap AchievemenManager.ShowAchievement\nuntil tappable AchievemenManager.HideAchievement\nwait 1");
    const Object& list = findComponent<ScrollViewItem>()->object();
    const Object& rows = *list.findChild("rows");
    // With a single row the first and the last would be the same, and the swipes would prove
    // nothing.
    ASSERT_GT(rows.childCount(), 1);
    const Bounds window = list.get<Rect>().placedBounds();
    // A row counts as inside if it sticks out of the scroll view by no more than 1 unit above or
    // below.
    const auto inside = [&](const Object& row) {
        const Bounds box = row.get<Rect>().placedBounds();
        return box.min.y >= window.min.y - 1 && box.max.y <= window.max.y + 1;
    };
    EXPECT_TRUE(inside(rows.child(0)));
    for (int swipe = 0; swipe < 6; ++swipe) play("drag 0.5 0.9 0.5 0.05 0.3");
    play("wait 2");
    EXPECT_TRUE(inside(rows.child(rows.childCount() - 1)));
}

using Achievements = GameTest;

TEST_F(Achievements, ShowProgressNoFurtherThanTheGoalAndReadFromTheRightInArabic) {
    play(
        "give BoneBreaking 35\ngive Language Arabic\nuntil tappable StartManager.clickPlay\n"
        "tap AchievemenManager.ShowAchievement\nuntil tappable AchievemenManager.HideAchievement\nwait 1");
    // 35 are given against a goal of 10, so the row has to stop at 10/10.
    EXPECT_FALSE(showsText("35/10 "));
    EXPECT_TRUE(showsText("10/10 "));
    const Object& row = *findComponent<ScrollViewItem>()->object().findChild("rows")->child(0).findChild("plate");
    const auto x = [&](const char* part) { return row.findChild(part)->get<Rect>().placedBounds().centre().x; };
    EXPECT_GT(x("title"), x("claim")) << "the name is right of the reward";
}

INSTANTIATE_TEST_SUITE_P(, AchievementList, ScreenShapeTest::shapes(), ScreenShapeTest::name);

}  // namespace
}  // namespace crumple
