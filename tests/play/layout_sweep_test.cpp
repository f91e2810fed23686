#include <sstream>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/query.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "game/round/end_panel.h"
#include "game/round/item_keys.h"
#include "game/round/menu_events.h"
#include "game/round/player_ragdoll.h"
#include "game/round/special_items.h"
#include "game/shell/toast.h"
#include "services/localization/localization.h"
#include "services/scene_save/saved_map_file.h"
#include "support/aim_check.h"
#include "support/game_test.h"
#include "support/layout_check.h"

namespace crumple {
namespace {

/// Every screen, on each of the shapes that the layout has to serve and in languages of long words, right-to-left
/// writing and wide characters: no widget may be cut by the screen's edge or lie under another one, and no text may
/// run out of its box or over another text. One game visits every screen of a part of the game, so that a case stays
/// short. The online screens are swept with the online match's tests.
class LayoutSweep : public GameTest, public testing::WithParamInterface<Sweep> {
protected:
    LayoutSweep() : GameTest(AppOptions{.width = GetParam().width, .height = GetParam().height}) {}

    void SetUp() override {
        play(fmt::format("give Language {}\ngive _fistho 1\ngive COIN 100000\ngive isUnlockEditor 1",
                         GetParam().language));
    }

    /// Fails for each widget that is cut or covered and each text that is clipped, naming the screen.
    void expectFits(const std::string& screen, std::string_view scrolled = {}, bool toTheEnd = false) {
        EXPECT_EQ(layoutFaults(play("layout"), GetParam(), scrolled, toTheEnd), "") << "on " << screen;
        play(sweepShot(GetParam(), screen));
    }

    void goHome() {
        if (world().sceneName() == "Home") world().loadScene("Home");
        play("until tappable StartManager.clickPlay\nwait 1");
    }

    /// Opens what the tap opens, checks it, and starts again from a fresh home screen.
    void visitFromHome(const std::string& screen, const std::string& steps) {
        SCOPED_TRACE(screen);
        goHome();
        play(steps + "\nwait 1");
        expectFits(screen);
    }

    /// Whether anything shows under the object, on its own canvas, in the tree that the canvas reaches.
    static bool showsAnything(const Object& object) {
        if (const CanvasGroup* group = CanvasGroup::on(object); group && group->alpha <= 0) return false;
        bool shows = false;
        object.forEachComponent([&](const Component& component) {
            shows |= dynamic_cast<const Drawable*>(&component) && component.running();
        });
        for (int i = 0; i < object.childCount() && !shows; ++i)
            shows = Canvas::reaches(object.child(i)) && showsAnything(object.child(i));
        return shows;
    }

    /// Fails when a canvas drawn after the dimmed panel's own shows anything: the dim covers all but the panel.
    static void expectTheDimCoversAllBut(const Object& panel) {
        const Canvas* own = panel.findInParents<Canvas>();
        ASSERT_TRUE(own);
        const std::vector<Canvas*> canvases = Canvas::backToFront();
        for (auto above = std::ranges::find(canvases, own) + 1; above < canvases.end(); ++above) {
            EXPECT_FALSE(showsAnything((*above)->object()))
                << (*above)->object().name() << " shows over the dim of " << panel.name();
        }
    }

    static void scrollToEnd(std::string_view action) {
        std::vector<Widget*> cards;
        for (Widget* widget : visibleWidgets()) {
            const std::vector<std::string> actions = widget->actions();
            if (std::ranges::find(actions, action) != actions.end()) cards.push_back(widget);
        }
        ASSERT_FALSE(cards.empty());
        scrollIntoView(*cards.back());
    }
};

TEST_P(LayoutSweep, HomeAndItsPanels) {
    goHome();
    expectFits("home");
    visitFromHome("options", "tap OptionControl.OptionShow");
    visitFromHome("decorator", "tap DecorateManager.DecoOn");
    visitFromHome("achievements", "tap AchievemenManager.ShowAchievement");
    visitFromHome("leaderboards", "tap HomeScripts.ShowLeaderBoard");
    visitFromHome("redeem", "tap HomeScripts.leaveMenu");
    visitFromHome("daily gift", "tap DailyReward.rewardClicked");
    visitFromHome("free coins", "tap DailyEvent.FreeCoinWatchAds\nwait 3");
    visitFromHome("colour picker", "touch 0.03 0.05");
    visitFromHome("exit", "back");
    preferences().setInt("isUnlockEditor", 0);
    visitFromHome("editor offer", "tap StartManager.clickPlay\ntap CustomLevelMenu.CreateNewLevel");
}

TEST_P(LayoutSweep, MapChoiceSavedMapsAndEditor) {
    constexpr std::string_view kCard = "ButtonChooseMap.clickChooseMap";
    goHome();
    play("tap StartManager.clickPlay\nwait 1");
    expectFits("map choice", kCard);
    scrollToEnd(kCard);
    play("wait 1");
    expectFits("map choice, scrolled to its end", kCard, /*toTheEnd=*/true);

    for (int i = 0; i < 3; ++i) {
        SavedMapFile map{.name = SavedMapFile::freeName("Castle"), .scene = "MainCustom"};
        ASSERT_TRUE(map.write());
    }
    visitFromHome("saved maps", "tap StartManager.clickPlay\ntap CustomLevelMenu.CreateNewLevel");
    play("tap CustomLevelMenu.CreateNew\nuntil tappable CustomItems.CreateCustom\nwait 1");
    play("tap CustomItems.CreateCustom(0)\nwait 0.5");
    expectFits("editor, with a new piece");
    play("tap CustomizeGUI.ShowPlayPanel\ntap CustomizeGUI.ShowEditPanel\nwait 1");
    expectFits("editor, naming the map");
    expectTheDimCoversAllBut(*findByName("naming"));
    play("back\ntap CustomizeGUI.ClickMenu\nuntil tappable CustomizeGUI.stayInEditor\nwait 1");
    expectFits("editor, asked to save on leaving");
    expectTheDimCoversAllBut(*findByName("leaving"));
}

TEST_P(LayoutSweep, RoundEndPanelAndRewardDialogues) {
    enterRound();
    findComponent<ItemControlManager>()->object().setActive(false);
    play("wait 1");
    expectFits("round, before the launch");
    expectTheAimClearOf(player, findByName("card")->get<Rect>());
    for (const char* opener : {"BoosterManager.ClickedFreeCoins", "BoosterManager.ClickedVaneBamboo",
                               "BoosterManager.ClickedMagnet", "CharacterSelectManager.ShowCharacterSelect",
                               "VehicleSelectManager.ShowVehicleSelect", "GUIManager.showPause"}) {
        play(fmt::format("tap {}\nwait 1", opener));
        expectFits(fmt::format("round, after {}", opener));
        if (opener == std::string_view("GUIManager.showPause"))
            expectTheDimCoversAllBut(findComponent<pauanimtion>()->object());
        world().loadScene("Main");
        play("wait 0.1\nuntil tappable PlayerControlManager.NextPose\nwait 1");
        findComponent<ItemControlManager>()->object().setActive(false);
    }
    playRound();
    play("until tappable GUIManager.ClickAgain\nwait 5");
    expectFits("end panel");
    share();
    play("wait 0.1");
    const Rect& notice = findComponent<Toast>()->object().findChild("plate")->get<Rect>();
    for (const char* title : {"title", "total"}) {
        EXPECT_FALSE(notice.placedBounds().overlaps(findByName(title)->get<Rect>().placedBounds()))
            << "the sharing notice covers the " << title;
    }
    for (int item = 1; item <= 6; ++item) {
        SCOPED_TRACE(item);
        preferences().setInt(kItemKey, item);
        findComponent<ScoreEndGame>()->SHOW();
        findComponent<ScoreEndGame>()->ACheckGetItem();
        play("until tappable DialogueOption.choose\nwait 1");
        expectFits(fmt::format("reward dialogue {}", item));
        play(item == 4   ? "tap DialogueOption.choose 0\nwait 0.1\ntap DialogueOption.choose 1"
             : item == 6 ? "tap DialogueOption.choose 0\nwait 0.1\ntap DialogueOption.choose 2"
                         : "tap DialogueOption.choose 0\nwait 0.1\ntap DialogueOption.choose 2\nwait 0.1\n"
                           "tap DialogueOption.choose 2");
        play("until tappable GUIManager.ClickAgain\nwait 1");
    }
}

TEST_P(LayoutSweep, AFlightAndTheItemThatItFinds) {
    enterRound();
    play("hold PlayerControlManager.OnStartPress 0.9\nwait 0.5");
    expectFits("flight");
    ItemManager* item = findComponent<ItemManager>();
    ASSERT_TRUE(item);
    item->object().setPosition(PlayerMovement::Instance->object().position());
    // Both lines of the announcement have sprung out and stand.
    play(fmt::format("until text {}\nwait 0.4", tr("GotItemNow")));
    expectFits("flight, an item found");
    // Two thirds of the way through fading off.
    play("wait 1");
    expectFits("flight, the item's lines drifting off");
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutSweep, testing::ValuesIn(sweeps()), sweepName);

}  // namespace

}  // namespace crumple
