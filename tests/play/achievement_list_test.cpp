#include "engine/ui/rect.h"
#include "game/shell/scroll_limits.h"
#include "support/game_test.h"

namespace crumple {
namespace {

/// The achievements on a screen of one of the shapes whose scroll limits the list has to suit.
class AchievementList : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    AchievementList() : GameTest(AppOptions{.width = GetParam().first, .height = GetParam().second}) {}
};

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

INSTANTIATE_TEST_SUITE_P(, AchievementList,
                         testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}, std::pair{1024, 768},
                                         std::pair{1280, 800}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.first, size.param.second); });

}  // namespace
}  // namespace crumple
