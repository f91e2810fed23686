#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "game/round/map_placer.h"
#include "game/round/player_ragdoll.h"
#include "game/shared/character.h"
#include "game/shell/map_choice.h"
#include "game/shell/scroll_limits.h"
#include "support/game_test.h"

namespace crumple {
namespace {

/// What tests/overlay adds to the game's content, as content alone.
constexpr const char* kOverlay = "tests/overlay";
constexpr const char* kAddedMap = "maps/the_chute";
constexpr const char* kAddedProp = "props/hay_bales";
constexpr const char* kAddedCharacter = "characters/scarecrow";

/// The game with a map, a prop and a character more.
class Overlay : public GameTest {
protected:
    Overlay() : GameTest(AppOptions{.contentOverlay = kOverlay}) {}

    static int last(const Census& census) { return countOf(census) - 1; }
};

TEST_F(Overlay, TheAddedMapPropAndCharacterAreEachReachedByPlaying) {
    play(fmt::format(
        "give _fistho 1\ngive COIN 1000\ngive PropHayBalesunlocked 1\nuntil scene Home\ntap StartManager.clickPlay\n"
        "tap ButtonChooseMap.clickChooseMap {}\nuntil tappable PlayerControlManager.NextPose\nwait 0.6",
        last(kMapCensus)));
    EXPECT_EQ(findComponent<MapConfigScript>()->object().templateName(), kAddedMap);
    // Every map and every character is owned from the start, which for characters is besides the first.
    EXPECT_EQ(play("pref Mapsown\npref CharacterOwn"),
              fmt::format("Mapsown={}\nCharacterOwn={}\n", countOf(kMapCensus), last(kCharacterCensus)));

    play(
        fmt::format("tap CharacterSelectManager.ShowCharacterSelect\ntap CharacterManager.ChangeCharacter{0}\n"
                    "until pref GetCharacterNumber {0}\nwait 1",
                    last(kCharacterCensus)));
    EXPECT_EQ(PlayerMovement::Instance->object().get<Sprite>().image, Picture(kAddedCharacter + std::string("/hips")));

    play("until text PROPS\ntap CameraEffectBeforeGame.StartZoomOut");
    tapSpot(0);
    play(fmt::format("tap PropsManager.ChangeProps({})\nwait 0.5", last(kPropCensus)));
    const Object* placed = findByName("thisPos0");
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->templateName(), kAddedProp);
    play("tap CameraEffectBeforeGame.StartZoomIn\nwait 2");
    playRound();

    play("tap GUIManager.ClickToMenu\nuntil scene Home\ntap CheckAppUpdate.ClickPVP\nuntil scene PvP");
    preferences().setInt(kCharacterKey, 0);
    play(
        fmt::format("tap GUIPvPManager.delayShow\ntap CharacterManagerPVP.ChangeCharacter {0}\n"
                    "until pref GetCharacterNumber {0}",
                    last(kCharacterCensus)));
}

struct ListCase {
    bool overlay;
    Vec2 screen;
};

/// The map list, with the game's maps and with one more, on screens of every shape that it has limits for.
class MapList : public GameTest, public testing::WithParamInterface<ListCase> {
protected:
    MapList()
        : GameTest(AppOptions{.contentOverlay = GetParam().overlay ? kOverlay : "",
                              .width = static_cast<int>(GetParam().screen.x),
                              .height = static_cast<int>(GetParam().screen.y)}) {}

    /// How far the card reaches out of the list's view, at the nearer end, in canvas units.
    static float outOfView(const ButtonChooseMap& card) {
        const Bounds view = findComponent<ScrollViewMap>()->object().get<Rect>().placedBounds();
        const Bounds box = card.object().get<Rect>().placedBounds();
        return std::max({0.0f, view.min.x - box.min.x, box.max.x - view.max.x});
    }
};

TEST_P(MapList, ScrollsFromTheFirstCardFullyInViewToTheLast) {
    play("until scene Home\ntap StartManager.clickPlay\nwait 1");
    const std::vector<ButtonChooseMap*> cards = findComponents<ButtonChooseMap>();
    ASSERT_EQ(std::ssize(cards), countOf(kMapCensus));
    EXPECT_EQ(outOfView(*cards.front()), 0);
    // As far as a swipe could ever take it: the list's limits hold it.
    findComponent<ScrollViewMap>()->object().get<ScrollView>().setPosition({-1e5f, 0});
    play("wait 0.1");
    EXPECT_EQ(outOfView(*cards.back()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , MapList, testing::ValuesIn([] {
        std::vector<ListCase> cases;
        for (const bool overlay : {false, true}) {
            for (const float aspect : {2.16f, 2.11f, 2.06f, 2.0f, 1.78f, 1.67f, 1.5f, 1.43f, 1.33f, 1.6f}) {
                cases.push_back({overlay, {std::round(aspect * 900), 900}});
            }
        }
        return cases;
    }()),
    [](const testing::TestParamInfo<ListCase>& info) {
        return fmt::format("{}_{}x{}", info.param.overlay ? "OneMoreMap" : "TheGamesMaps", info.param.screen.x,
                           info.param.screen.y);
    });

}  // namespace
}  // namespace crumple
