/*
 * Plays the props chooser through scripted taps: a spot on the zoomed-out map is tapped, a card is
 * chosen, and the scene is then searched for what stands there. A prop is recognised by the object
 * name `thisPos` followed by the number of its spot. The helpers build on one another in the order
 * openOverview, tapSpot, choose, since the later ones need the screen that the earlier ones have
 * opened.
 */
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "game/hazards/props/prop_chooser.h"
#include "game/round/map_placer.h"
#include "game/round/player_ragdoll.h"
#include "game/round/score_tally.h"
#include "support/game_test.h"

namespace crumple {
namespace {

class Props : public GameTest {
protected:
    // Has to be the first thing a test plays, because `give` is refused once the first frame has
    // run.
    void openOverview(int coins) {
        play(fmt::format("give _fistho 1\ngive COIN {}", coins));
        enterRound();
        play("until text PROPS\ntap CameraEffectBeforeGame.StartZoomOut");
    }

    void choose(int prop) { play(fmt::format("tap PropsManager.ChangeProps({})\nwait 0.5", prop)); }

    // An empty string means that nothing stands on the spot, so a test can compare it like a
    // template name.
    static std::string propOn(int spot) {
        const Object* prop = findByName(fmt::format("thisPos{}", spot));
        return prop ? prop->templateName() : "";
    }
};

TEST_F(Props, AChoiceReplacesThePropOfItsOwnSpotOnly) {
    openOverview(0);
    // Spot 0 goes from prop 1 to prop 2, spot 1 keeps prop 1, and spot 2 goes from prop 1 to prop
    // 0, which clears it. The ramp, the crates and the empty spot must still be there after a
    // round has been played and begun again.
    for (const auto& [spot, prop] : {std::pair{0, 1}, {1, 1}, {2, 1}, {0, 2}, {2, 0}}) {
        tapSpot(spot);
        choose(prop);
    }
    play("tap CameraEffectBeforeGame.StartZoomIn\nwait 2");
    EXPECT_EQ(findByName("objDirectPos0"), nullptr);
    playRound();
    play("tap GUIManager.ClickAgain\nwait 2");
    EXPECT_EQ(propOn(0), "pieces/ramp");
    EXPECT_EQ(propOn(1), "props/crates");
    EXPECT_EQ(propOn(2), "");
}

TEST_F(Props, ALockedOneMustBeBoughtAndStaysBought) {
    openOverview(150);
    tapSpot(0);
    choose(3);
    EXPECT_EQ(propOn(0), "");
    // The number after an action counts the matching widgets from zero, so 1 is the second unlock
    // button.
    play("tap itemPropsScripts.ClickUnlock 1");
    EXPECT_EQ(preferences().getInt("COIN"), 150) << "the second costs more";
    play("tap itemPropsScripts.ClickUnlock 0\nuntil pref COIN 0\nuntil pref PropsOwn 1");
    choose(3);
    EXPECT_EQ(propOn(0), "props/barrels");

    restart();
    enterRound();
    play("tap CameraEffectBeforeGame.StartZoomOut");
    tapSpot(1);
    // Closing the chooser without a choice must leave the spot open to another tap.
    play("tap PropsSelectManager.HidePropsSelect");
    tapSpot(1);
    choose(3);
    EXPECT_EQ(propOn(1), "props/barrels");
}

TEST_F(Props, EveryLockThatTheBalanceCoversBeckonsTheLastCardsToo) {
    const std::vector<Value> props = listed(kPropCensus);
    const int last = static_cast<int>(props.size()) - 1;
    // The balance equals the price of the last card but one, which puts the edge of what is
    // affordable between the last two cards.
    openOverview(props[last - 1]["price"].as<int>());
    tapSpot(0);
    const std::vector<itemPropsScripts*> cards = findComponents<itemPropsScripts>();
    // Cards are looked up by their index in the census, so the counts must agree before `last` may
    // be used on them.
    ASSERT_EQ(std::ssize(cards), std::ssize(props));
    const auto beckons = [&](int card) {
        return cards[card]->object().findChild("unlock/lock")->get<Animator>().inState("beckoning");
    };
    EXPECT_TRUE(beckons(last - 2));
    EXPECT_TRUE(beckons(last - 1)) << "its price is the balance";
    EXPECT_FALSE(beckons(last));
}

TEST_F(Props, TheMarkersStayAwayWhenTheOverviewIsLeftRightAfterTheChooser) {
    openOverview(0);
    tapSpot(0);
    // There is no wait between the two taps, so the zoom begins when the chooser has barely
    // closed.
    play("tap PropsSelectManager.HidePropsSelect\ntap CameraEffectBeforeGame.StartZoomIn\nwait 2");
    EXPECT_EQ(findByName("objDirectPos0"), nullptr);
}

TEST_F(Props, EachActsOnTheFigureFromItsSpot) {
    play("give _fistho 1");
    enterRound();
    // Marks the props as owned, so that choose() is not stopped by a lock.
    for (const itemPropsScripts* card : world().root().findAllInChildren<itemPropsScripts>(Search::everything)) {
        preferences().setInt(card->unlockKey(), 1);
    }
    const Template field("field");
    // Bare, level ground, with one spot where a figure that is launched gently passes.
    Content::current().provide(
        field.file(), "use: map/base\nwith: {right: 60, bottom: 0, centre: [10, 0], zoom: 0.2, spots: [[9, 0]]}");
    // Flies once over the field and returns the score and the place where the figure ends. Prop 0
    // leaves the field bare and gives the values to compare with. The scene is loaded afresh for
    // every flight, so nothing remains of an earlier prop.
    const auto flyOver = [&](int prop) {
        world().loadScene("Main");
        play("wait 0.1");
        findComponent<MapConfigScript>()->object().destroy();
        instantiate(field);
        if (prop > 0) {
            play("until text PROPS\ntap CameraEffectBeforeGame.StartZoomOut");
            tapSpot(0);
            choose(prop);
            const Object* placed = findByName("thisPos0");
            EXPECT_TRUE(placed && distance(placed->position(), {9, 0}) < 1.5f);
            play("tap CameraEffectBeforeGame.StartZoomIn\nwait 2");
        }
        play("wait 1.3\nhold PlayerControlManager.OnStartPress 0.4");
        runUntil([] { return !BadLogic::playing; });
        return std::pair{ScoreManager::Instance->curScore, PlayerMovement::Instance->object().position()};
    };
    const auto [bareDamage, bareEnd] = flyOver(0);
    for (int prop = 1; prop < countOf(kPropCensus); ++prop) {
        SCOPED_TRACE(prop);
        bool felt = false;
        // Arrows and meteors fall by chance, and may miss.
        for (int attempt = 0; attempt < 6 && !felt; ++attempt) {
            const auto [damage, end] = flyOver(prop);
            // A prop is felt if the damage exceeds one and a half times the bare one, or if the
            // end lies more than 1 away. With a bare damage of 101, integer division sets the bar
            // at 151, so 152 counts.
            felt = damage > bareDamage * 3 / 2 || distance(end, bareEnd) > 1;
        }
        EXPECT_TRUE(felt);
    }
}

TEST_F(Props, EverySpotOfEveryMapCanBeTapped) {
    enterRound();
    const int maps = static_cast<int>(MapManager::Instance->Maps.size());
    for (int map = 0; map < maps; ++map) {
        SCOPED_TRACE(MapManager::Instance->Maps[map].name());
        BadLogic::nameMap = map;
        world().loadScene("Main");
        play("wait 1\ntap CameraEffectBeforeGame.StartZoomOut");
        // The spots are counted before the first tap, because their parent cannot be found while
        // the chooser is open.
        for (int spot = 0, spots = findByName("ObjectParentObj")->childCount(); spot < spots; ++spot) {
            tapSpot(spot);
            const bool opened = !findByName("ObjectParentObj");
            EXPECT_TRUE(opened) << "spot " << spot << " is covered, or too near another";
            if (opened) play("tap PropsSelectManager.HidePropsSelect");
        }
    }
}

}  // namespace
}  // namespace crumple
