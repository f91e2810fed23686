/*
 * Drives the round's screen through whole rounds: pausing, slow motion, the overview, chains,
 * items, the magnet and the mission banner. Most steps are script lines that tap widgets by
 * action, while the results are read straight from the game's singletons and components. A round
 * is entered first, since those objects are looked up in its scene. RoundLayout repeats its test
 * on several screen shapes, whereas the RoundScreen tests use one screen unless they change the
 * options themselves.
 */
#include <deque>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/physics/joints.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/economy/player_data.h"
#include "game/hazards/chains/chain.h"
#include "game/round/mission_banner.h"
#include "game/round/player_ragdoll.h"
#include "game/round/round_controller.h"
#include "game/round/score_tally.h"
#include "game/round/special_items.h"
#include "game/shared/round_camera.h"
#include "storage/temporary_folder.h"
#include "support/game_test.h"

namespace crumple {
namespace {

using testing::HasSubstr;
using testing::Not;

class RoundScreen : public GameTest {
protected:
    static Vec2 figure() { return PlayerMovement::Instance->object().position(); }
    void launch() { play("hold PlayerControlManager.OnStartPress 0.9"); }

    // Needs a figure in motion, as it expects the position to change within 0.3 s of resuming.
    // While paused, the position must be exactly equal, not just close, after 2 s.
    void pauseAndResume() {
        play("tap GUIManager.showPause\nwait 0.1");
        const Vec2 held = figure();
        play("wait 2");
        EXPECT_EQ(figure(), held);
        play("tap GUIManager.hidePause\nwait 0.3");
        EXPECT_NE(figure(), held);
    }
};

TEST_F(RoundScreen, PauseHoldsAFlightAndSlowMotionAndRestartGivesUpTheRound) {
    play("give VaneBamboo 2");
    enterRound();
    launch();
    // Steers with the vane, which takes one of the two in stock. The count is compared after the
    // pause, so pausing must not take another.
    play("drag 0.12 0.8 0.16 0.75 0.1");
    pauseAndResume();
    EXPECT_EQ(DataManager::Instance->VaneBamboo, 1);

    runUntil([] { return gameTime().scale() < 1; });
    pauseAndResume();
    // Slow motion must still run out after having been paused. A pause that lost its remaining
    // time would leave the scale below 1 and this wait would fail.
    runUntil([] { return gameTime().scale() == 1; });

    play("tap GUIManager.showPause\ntap GUIManager._reset\nuntil tappable PlayerControlManager.NextPose");
    EXPECT_EQ(ScoreManager::Instance->curScore, 0);
    EXPECT_LT(length(figure()), 2);
    EXPECT_EQ(gameTime().scale(), 1);
}

TEST_F(RoundScreen, ThePauseMenuSwitchesSlowMotionOffAndLeadsHome) {
    enterRound();
    play("tap GUIManager.showPause\ntap SlowmotionManager.MuteSLOW\nuntil pref isSlow 0\ntap GUIManager.hidePause");
    launch();
    // Waits for the first damage, the moment at which slow motion could set in, before checking
    // that time runs at full speed.
    runUntil([] { return ScoreManager::Instance->curScore > 0; });
    play("wait 0.05");
    EXPECT_EQ(gameTime().scale(), 1);
    play("tap GUIManager.showPause\ntap GUIManager.ClickToMenu\nuntil scene Home");
    // Both flags are static and outlive the scene, so leaving from the pause menu has to clear
    // them for the next round.
    EXPECT_FALSE(BadLogic::pause || BadLogic::playing);
}

TEST_F(RoundScreen, TheOverviewShowsTheMapOnceAndThenOffersTheVane) {
    enterRound();
    play("tap CameraEffectBeforeGame.StartZoomOut\nuntil tappable CameraEffectBeforeGame.StartZoomIn");
    EXPECT_GT(Camera::main()->size, 3 * kRestingCameraSize);
    EXPECT_THAT(play("ui"), Not(HasSubstr("showPause")));

    // A finger pushed down and to the left lets the view drift that way, and not away from the map for good.
    const Vec2 out = Camera::main()->object().position();
    play("drag 0.5 0.5 0.3 0.6 1");
    const Vec2 drift = Camera::main()->object().position() - out;
    EXPECT_LT(drift.x, -5);
    EXPECT_LT(drift.y, -2);
    play("tap CameraEffectBeforeGame.StartZoomIn\nuntil tappable GUIManager.showPause");
    EXPECT_NEAR(Camera::main()->size, kRestingCameraSize, 0.01f);
    // The overview is offered once per round: after zooming in, its button has given way to the
    // one for the vane.
    EXPECT_THAT(play("ui"), AllOf(HasSubstr("ShowJoyTickBuyPanel"), Not(HasSubstr("StartZoomOut"))));
}

TEST_F(RoundScreen, LookingAroundAMapCutsNoneOfItsChains) {
    // Gives a point of the world as shares of the screen's width and height. The y axis is turned
    // over, because scripts count it from the top.
    const auto onScreen = [](Vec2 point) {
        const Vec2 at = Camera::main()->worldToScreen(point) / screen().size();
        return Vec2(at.x, 1 - at.y);
    };
    // A link counts as cut when its joint is disabled.
    const auto cutLinks = [] {
        int cut = 0;
        for (const Chain* chain : findComponents<Chain>()) {
            for (int i = 0; i < chain->linksCount(); ++i) cut += !chain->link(i).hingleJoint_1->enabled();
        }
        return cut;
    };
    // The shaft, the rope bridges, the wrecking yard and the grand finale.
    for (const int map : {3, 7, 13, 21}) {
        SCOPED_TRACE(map);
        enterRound(map);
        ASSERT_FALSE(findComponents<Chain>().empty());
        play("tap CameraEffectBeforeGame.StartZoomOut\nuntil tappable CameraEffectBeforeGame.StartZoomIn");
        int swipes = 0;
        for (const Chain* chain : findComponents<Chain>()) {
            for (int i = 0; i < chain->linksCount(); i += 3) {
                // The position is taken anew before every swipe, since the view drifts with the
                // swipes before it.
                const Vec2 link = onScreen(chain->link(i).obj->position());
                // Skips links near the edge or outside the view. A link at 0.9 is swiped from 0.85
                // to 0.95, so the finger stays on the screen.
                if (std::max(std::abs(link.x - 0.5f), std::abs(link.y - 0.5f)) > 0.4f) continue;
                play(fmt::format("drag {} {} {} {} 0.2", link.x - 0.05f, link.y - 0.05f, link.x + 0.05f,
                                 link.y + 0.05f));
                ++swipes;
            }
        }
        // Without a swipe the check for cut links would prove nothing.
        EXPECT_GT(swipes, 0);
        play("tap CameraEffectBeforeGame.StartZoomIn\nuntil tappable GUIManager.showPause\nwait 1");
        EXPECT_EQ(cutLinks(), 0);
        play("tap GUIManager.showPause\ntap GUIManager.ClickToMenu\nuntil scene Home");
    }
}

TEST_F(RoundScreen, ASeedPlaysTheSameRoundOnEveryScreen) {
    std::vector<int> scores;
    // Each run gets an empty data folder, so that nothing stored by one run changes the next. The
    // folders have to live until the restart below, as the game is still using the last one when
    // the loop ends.
    std::deque<TemporaryFolder> folders;
    const AppOptions original = player.options;
    for (const auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {800, 600}, {1920, 1080}}) {
        SCOPED_TRACE(width);
        player.options.dataFolder = folders.emplace_back().path();
        player.options.cacheFolder = player.options.dataFolder + "/cache";
        player.options.width = width;
        player.options.height = height;
        restart();
        enterRound();
        play("tap PlayerControlManager.NextPose\nuntil tappable PlayerControlManager.NextPose\nwait 0.6");
        playRound(0.5f);
        play("until tappable GUIManager.ClickAgain");
        scores.push_back(ScoreManager::Instance->totalScore);
    }
    // Takes the game back to its own folder before the temporary ones are removed.
    player.options = original;
    restart();
    EXPECT_THAT(scores, testing::Each(scores.front()));
}

TEST_F(RoundScreen, AnItemWaitsAtAnItemSpotAndIsStockedAndAnnouncedWhenTouched) {
    enterRound();
    const std::vector<ItemManager*> items = findComponents<ItemManager>();
    ASSERT_EQ(items.size(), 1);
    Object& item = items[0]->object();
    // The item is expected exactly on the last of the spots found.
    EXPECT_EQ(item.position(), findAllByTag("ItemSpot").back()->position());

    launch();
    // Puts the item just ahead of the figure and above it, so that the touch does not depend on
    // where the flight leads.
    item.setPosition(figure() + Vec2{4, 2});
    const std::string name = preferences().getString("iteamname");
    play("until text " + name);
    // Maps the announced name to the item's number and to the preference that holds its stock. A
    // KEY, for instance, must leave `isItem` at 6 and `FreeMapsOwn` at 1. An unknown name makes
    // at() throw, which fails the test.
    const std::map<std::string, std::pair<int, std::string>> numberAndStock{
        {"PURPLE DIAMOND", {1, "Diamond1"}}, {"BLUE DIAMOND", {2, "Diamond2"}}, {"RED DIAMOND", {3, "Diamond3"}},
        {"COUPON", {4, "Discount2"}},        {"TREASURE", {5, "FreeSpin"}},     {"KEY", {6, "FreeMapsOwn"}}};
    EXPECT_EQ(preferences().getInt("isItem"), numberAndStock.at(name).first);
    EXPECT_EQ(preferences().getInt(numberAndStock.at(name).second), 1);
    // The item is switched off and not destroyed, so the reference is still valid here.
    EXPECT_FALSE(item.active());
    runUntil([] { return findAllByTag("GatItem").size() == 1; }, 10);
}

TEST_F(RoundScreen, ThereIsNoItemWithoutAVideoToOffer) {
    // Has to precede the round, because the item is placed when the round is set up.
    play("adverts unavailable");
    enterRound();
    EXPECT_FALSE(findComponent<ItemManager>());
}

TEST_F(RoundScreen, TheMagnetDrawsInACoinThatWouldBeMissedAndLeavesTheAirTimeAlone) {
    enterRound();
    // Clears the map's own coins away, so that a change of the balance can come only from the coin
    // placed below.
    for (Object* coin : findAllByTag("Coin")) coin->setActive(false);
    std::vector<float> airTimes;
    // The round without the magnet comes first: it shows that the coin is missed, leaving 500, and
    // supplies the air time to compare with. The magnet then brings the balance to 510.
    for (const bool magnet : {false, true}) {
        instantiate(Template("map/coin"), {.position = Vec2{12, 11}});
        if (magnet) PlayerMovement::Instance->UseMagnet();
        launch();
        play("wait 1");
        airTimes.push_back(PlayerMovement::Instance->timerAir);
        play("wait 3");
        EXPECT_EQ(preferences().getInt("COIN"), magnet ? 510 : 500);
        play("tap GUIManager.showPause\ntap GUIManager._reset\nwait 1");
    }
    // Rules out that the two air times agree merely because both are near zero.
    EXPECT_GT(airTimes[0], 0.5f);
    EXPECT_NEAR(airTimes[1], airTimes[0], 0.05f);
}

}  // namespace
}  // namespace crumple

namespace crumple {
namespace {

/// A round on a screen of one of the shapes that the layout has to serve.
class RoundLayout : public ScreenShapeTest {
protected:
    static Bounds placed(const Object& object) { return object.get<Rect>().placedBounds(); }
};

TEST_P(RoundLayout, TheMissionBannerNeverCoversTheScore) {
    enterRound();
    const Object& score = *findByName("hud")->findChild("running/scores/score");
    const Object& banner = *findComponent<MissionManager>()->object().findChild("card");
    int framesShown = 0;
    // True while the banner is hidden or clear of the score. It also counts the frames on which
    // the banner was up, which watch() needs.
    const auto clear = [&] {
        if (!banner.active()) return true;
        ++framesShown;
        return !placed(banner).overlaps(placed(score));
    };
    // Looks at 240 frames of 0.016 s, about 3.8 s. ASSERT_TRUE leaves just this lambda, so the
    // test goes on to its next part. The last check makes sure that the banner was seen at all.
    const auto watch = [&] {
        framesShown = 0;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            ASSERT_TRUE(clear()) << "frame " << frame;
            play("wait 0.016");
        }
        EXPECT_GT(framesShown, 0);
    };
    {
        SCOPED_TRACE("a launch while the banner is up");
        runUntil([&] { return banner.active(); });
        play("hold PlayerControlManager.OnStartPress 0.3");
        watch();
    }
    {
        SCOPED_TRACE("the next round");
        runUntil([] { return !BadLogic::playing; });
        play("until tappable GUIManager.ClickAgain\ntap GUIManager.ClickAgain");
        // Uses the score and banner found in the first round, so both objects have to survive
        // ClickAgain.
        watch();
    }
}

INSTANTIATE_TEST_SUITE_P(, RoundLayout, ScreenShapeTest::shapes(), ScreenShapeTest::name);

}  // namespace
}  // namespace crumple
