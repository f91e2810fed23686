#include "engine/ui/rect.h"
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
    ASSERT_GT(rows.childCount(), 1);
    const Bounds window = list.get<Rect>().placedBounds();
    const auto inside = [&](const Object& row) {
        const Bounds box = row.get<Rect>().placedBounds();
        return box.min.y >= window.min.y - 1 && box.max.y <= window.max.y + 1;
    };
    EXPECT_TRUE(inside(rows.child(0)));
    for (int swipe = 0; swipe < 6; ++swipe) play("drag 0.5 0.9 0.5 0.05 0.3");
    play("wait 2");
    EXPECT_TRUE(inside(rows.child(rows.childCount() - 1)));
}

INSTANTIATE_TEST_SUITE_P(, AchievementList, ScreenShapeTest::shapes(), ScreenShapeTest::name);

}  // namespace
}  // namespace crumple
