/*
 * Plays scripted rounds over bare, level ground and checks what each hazard does to the figure
 * that flies into it. The fixture swaps the round's own map for a plain field; a test then puts
 * templates on it, launches with a held press and waits on conditions. The broad tests fly once
 * with nothing in the way and measure later flights against that one by score and resting place.
 * The narrower ones follow a single behaviour, such as aiming, burning out or springing back,
 * through component lookups and animator states. A piece left standing would change the next
 * flight of the same test, so the loops destroy each one before placing another.
 */
#include <ranges>

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "game/hazards/chains/chain.h"
#include "game/hazards/coin_popup.h"
#include "game/hazards/small_effects.h"
#include "game/hazards/traps/arrows.h"
#include "game/hazards/traps/explosives.h"
#include "game/hazards/traps/meteors.h"
#include "game/round/map_placer.h"
#include "game/round/player_ragdoll.h"
#include "game/round/round_controller.h"
#include "game/round/score_tally.h"
#include "game/shared/tags.h"
#include "support/game_test.h"

namespace crumple {
namespace {

// The name is only the last part of a template's path. The folder comes from place(), so one
// struct serves traps, pieces, props and chains.
struct Placed {
    const char* trap;
    Vec2 position;
};

/// Each where a figure that is launched gently over level ground meets it.
constexpr Placed kTraps[] = {
    {"rocket_launcher", {17, 0}}, {"cannon", {14, 0}},    {"arrow_turret", {14, 0}},  {"arrow_rain", {24, 0}},
    {"tnt_crate", {7, 0.8f}},     {"tnt_wall", {6, 3}},   {"meteor_shower", {14, 0}}, {"glove", {7, -2}},
    {"pad_spring", {9, 0}},       {"pad_rocket", {9, 0}}, {"pad_forward", {9, 0}},    {"pad_back", {9, 0}},
};

// These get a single flight each, with no second attempt, so every position has to lie where the
// figure meets the piece for certain.
constexpr Placed kExplosivePieces[] = {
    {"mine_double", {7, 1}}, {"mine_uplift", {7, 0}}, {"mine_vortex", {7, 1}},
    {"mine_shaker", {7, 1}}, {"pulsar", {9, 4}},
};

// Nothing here is asked to both hurt and throw the figure; one of the two is enough to show that
// it was met.
constexpr Placed kPlainPieces[] = {
    {"crate", {7, 0.8f}}, {"barrel", {7, 0.95f}}, {"pin", {7, 2}},    {"ball", {7, 1.3f}}, {"beach_ball", {7, 1.1f}},
    {"ramp", {9, 0}},     {"seesaw", {10, 0}},    {"paddle", {9, 3}}, {"bumper", {8, 1}},  {"saw", {8, 0}},
};

class Traps : public GameTest {
protected:
    /// A round on bare, level ground.
    void SetUp() override {
        enterRound();
        // Takes away the map that came with the round, so that nothing on it can touch the figure
        // or add to the score.
        findComponent<MapConfigScript>()->object().destroy();
        instantiate(define("field", "use: map/base\nwith: {right: 60, bottom: 0, centre: [0, 0], zoom: 0.2}"));
    }

    // Hands the YAML to the content under the template's own file name, so that instantiate()
    // finds it like any other template. The result can be instantiated more than once, as the
    // stone in ACrateNeedsAHardHitAndStaysAway is.
    static Template define(const std::string& name, std::string yaml) {
        Template source(name);
        Content::current().provide(source.file(), std::move(yaml));
        return source;
    }

    // Joins folder and name: "ramp" with "pieces" gives the template pieces/ramp. The result
    // refers to the live object, which the caller may destroy.
    static Object& place(const Placed& placed, std::string_view folder = "traps") {
        return instantiate(Template(fmt::format("{}/{}", folder, placed.trap)), {.position = placed.position});
    }

    /// Gives the launchers time to arm first.
    void launch() { play("wait 1.3\nhold PlayerControlManager.OnStartPress 0.4"); }
    void reset() { play("tap GUIManager.showPause\ntap GUIManager._reset"); }

    // What one round came to: the score, and where the figure was once play had stopped.
    struct Flight {
        int damage;
        Vec2 end;
    };

    // Plays one whole round and leaves the game ready for the next. The result has to be read
    // before ClickAgain starts the game over, and the wait for NextPose keeps a following launch()
    // from pressing before the controls are back.
    Flight fly() {
        launch();
        runUntil([] { return !BadLogic::playing; });
        const Flight flight{ScoreManager::Instance->curScore, PlayerMovement::Instance->object().position()};
        play("tap GUIManager.ClickAgain\nuntil tappable PlayerControlManager.NextPose");
        return flight;
    }
};

TEST_F(Traps, EachMovesTheFigureAndRaisesTheScore) {
    const Flight bare = fly();
    for (const Placed& placed : kTraps) {
        // Arrows and meteors fall by chance, and may miss.
        bool felt = false;
        // Each attempt gets a new copy of the trap, since the last one may be spent, and the loop
        // ends at the first flight that felt it.
        for (int attempt = 0; attempt < 8 && !felt; ++attempt) {
            Object& trap = place(placed);
            const Flight flight = fly();
            // Both signs are needed: half as much damage again, and another resting place. The sum
            // is done in integers, so a bare score of 101 gives 303 / 2 = 151 and the flight needs
            // at least 152.
            felt = flight.damage > bare.damage * 3 / 2 && distance(flight.end, bare.end) > 1;
            trap.destroy();
        }
        EXPECT_TRUE(felt) << placed.trap;
    }
}

TEST_F(Traps, EachKindOfExplosionThrowsTheFigureAndRaisesTheScore) {
    const Flight bare = fly();
    for (const Placed& placed : kExplosivePieces) {
        SCOPED_TRACE(placed.trap);
        Object& piece = place(placed, "pieces");
        const Flight flight = fly();
        // Any extra damage will do, unlike the half as much again asked of the traps, but it must
        // show on the only flight.
        EXPECT_GT(flight.damage, bare.damage);
        EXPECT_GT(distance(flight.end, bare.end), 1);
        piece.destroy();
    }
}

TEST_F(Traps, EachPlainPieceIsInTheWayAndLetsTheRoundEnd) {
    const Flight bare = fly();
    for (const Placed& placed : kPlainPieces) {
        SCOPED_TRACE(placed.trap);
        Object& piece = place(placed, "pieces");
        const Flight flight = fly();
        // A piece may stop the figure without much harm, or hurt it and let it end near the same
        // spot, so either sign counts. That the round still ends is covered by fly(), which waits
        // for it.
        EXPECT_TRUE(distance(flight.end, bare.end) > 0.5f || flight.damage > bare.damage * 3 / 2);
        piece.destroy();
    }
}

TEST_F(Traps, ARampLiftsAFigureThatSlidesOntoIt) {
    place({"ramp", {30, 0}}, "pieces");
    // A longer press than launch() gives, and no wait before it, as there is no launcher here to
    // arm.
    play("hold PlayerControlManager.OnStartPress 0.7");
    const Object& figure = PlayerMovement::Instance->object();
    runUntil([&] { return figure.position().x > 25; }, 10);
    // The figure must still be low shortly before the ramp at x = 30. Without this, one that was
    // merely flying high would pass the second check and look as if the ramp had lifted it.
    EXPECT_LT(figure.position().y, 2);
    runUntil([&] { return figure.position().x > 34; }, 10);
    EXPECT_GT(figure.position().y, 2.4f);
}

TEST_F(Traps, APropLauncherAimsBeforeTheLaunchAndOneOfTheMapOnlyOnceItPlays) {
    const Object& ofMap = *place({"rocket_launcher", {17, 0}}).findChild("weapon");
    const Object& prop = *place({"rocket_launcher", {-17, 0}}, "props").findChild("weapon");
    // Looks the head up on each call, because it moves with the figure. The difference is wrapped
    // before it is compared, since two directions that nearly agree can be a whole turn apart as
    // numbers.
    const auto aimsAtHead = [](const Object& weapon) {
        const Vec2 head = findByTag(kHeadTag)->position();
        return std::abs(wrapAngle(weapon.rotation() - angleOf(head - weapon.position()))) < 1;
    };
    // The same time that launch() leaves for arming. The prop has to use it to aim, while the
    // map's launcher must not have turned yet.
    play("wait 1.3");
    EXPECT_TRUE(aimsAtHead(prop));
    EXPECT_FALSE(aimsAtHead(ofMap));
    play("hold PlayerControlManager.OnStartPress 0.4\nwait 0.1");
    EXPECT_TRUE(aimsAtHead(ofMap));
}

TEST_F(Traps, ARocketThatIsUsedAgainExplodesAgain) {
    place({"rocket_launcher", {17, 0}});
    // The launcher is placed once and stays through the reset, so the second pass needs a rocket
    // and an explosion from the same launcher again.
    for (int round = 0; round < 2; ++round) {
        launch();
        runUntil([] { return findComponent<RocketScript>(); }, 3);
        runUntil([] { return findComponent<EffectRocket>(); }, 1);
        reset();
    }
}

TEST_F(Traps, ACrateNeedsAHardHitAndStaysAway) {
    Object& crate = place({"tnt_crate", {30, 0.8f}});
    const Template stone = define("stone", "Body: {gravityScale: 0}\nCircleCollider: {}");
    // The crate's limit lies between these speeds: it must still stand when the second pass
    // begins, and be gone after that pass. Without gravity the stone flies level, and even the
    // slow one covers 5.5 * 0.5 = 2.75 in the wait, more than the 2 between the centres.
    for (const float speed : {5.5f, 6.5f}) {
        EXPECT_TRUE(crate.active());
        Object& thrown = instantiate(stone, {.position = Vec2{28, 0.8f}});
        thrown.get<Body>().setVelocity({speed, 0});
        play("wait 0.5");
        thrown.destroy();
    }
    PlayerControlManager::Instance->click_Reset();
    // Checked after a reset, so the crate must not only go but also not be brought back for the
    // next round.
    EXPECT_FALSE(crate.active());
}

TEST_F(Traps, ABlownCrateBurnsOnTheSpotAndGoesOut) {
    place({"tnt_crate", {6, 0.8f}});
    Object& thrown =
        instantiate(define("stone", "Body: {gravityScale: 0}\nCircleCollider: {}"), {.position = Vec2{4, 0.8f}});
    // Well above the 6.5 that is enough to blow a crate in the test before.
    thrown.get<Body>().setVelocity({8, 0});
    runUntil([] { return findComponent<Fire>(); }, 2);
    Object& fire = findComponent<Fire>()->object();
    EXPECT_NEAR(fire.position().y, 0, 0.01f) << "it burns on the ground";
    // The fire is a child of the blast, so the blast is what to wait for. Both are held by
    // reference while they burn out, which relies on the blast being switched off rather than
    // destroyed.
    const Object& blast = *fire.parent();
    runUntil([&] { return !blast.active(); }, 4);
    EXPECT_FALSE(fire.active());
}

TEST_F(Traps, ShotsPuffSmokeAndTheRocketPadSendsUpAFireworkAndEachGoesAway) {
    struct Case {
        Placed trap;
        const char* effect;
    };
    for (const auto& [trap, effect] : {Case{{"cannon", {14, 0}}, "weapon/smoke"},
                                       {{"rocket_launcher", {17, 0}}, "weapon/smoke"},
                                       {{"pad_rocket", {9, 0}}, "firework/star"}}) {
        SCOPED_TRACE(trap.trap);
        Object& placed = place(trap);
        const Object& shown = *placed.findChild(effect);
        // An effect can hide by its object or by its sprite alone, so both are asked. One without
        // a sprite counts as shown while its object is active.
        const auto showing = [&] {
            const Sprite* sprite = shown.find<Sprite>();
            return shown.active() && (!sprite || sprite->enabled());
        };
        // Were the effect showing already, the wait after the launch would end at once without a
        // shot.
        EXPECT_FALSE(showing());
        launch();
        runUntil(showing, 4);
        // Slow motion makes the firework take a while.
        runUntil([&] { return !showing(); }, 8);
        reset();
        placed.destroy();
    }
}

TEST_F(Traps, ACoinThatIsPickedUpShowsItsWorthByTheCounter) {
    // The popup is there before any coin is and is hidden rather than destroyed, so these
    // references hold through both waits.
    const Object& popup = *findByName("coinPopup")->findChild("popup");
    const Text& amount = popup.findChild("amount")->get<Text>();
    instantiate(Template("map/coin"), {.position = Vec2{3.5f, 2.5f}});
    EXPECT_FALSE(popup.active());
    launch();
    runUntil([&] { return popup.active(); }, 3);
    EXPECT_EQ(amount.text, "+ 5");
    runUntil([&] { return !popup.active(); }, 3);
}

TEST_F(Traps, ASwipeOnTheScreenCutsAChainAndItsWeightFalls) {
    const Chain& chain = place({"hanging_weight", {6, 11}}, "chains").get<Chain>();
    const Object& weight = *chain.object().findChild("weight");
    // Lets the chain come to rest, so that the height taken next is that of a hanging weight and
    // not of a swinging one.
    play("wait 1");
    const float hanging = weight.position().y;
    // The drag takes fractions of the screen, with y counted from the other edge than
    // worldToScreen() does: 0.25 there becomes 0.75 here.
    const auto onScreen = [](Vec2 point) {
        const Vec2 at = Camera::main()->worldToScreen(point) / screen().size();
        return fmt::format("{} {}", at.x, 1 - at.y);
    };
    // A level stroke at y = 6 from x = 3 to x = 9, across the line below the chain's place at x =
    // 6.
    play(fmt::format("drag {} {} 0.3\nwait 1.5", onScreen({3, 6}), onScreen({9, 6})));
    EXPECT_LT(weight.position().y, hanging - 1.5f);
    // A lower weight alone could come from a chain that stretches; a disabled joint shows that a
    // link was cut.
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, chain.linksCount()),
                                    [&](int i) { return !chain.link(i).hingleJoint_1->enabled(); }));
}

TEST_F(Traps, ThePadThatIsTouchedIsTheOneThatBounces) {
    // Two pads of one template, so that a touch which reached any pad but the one under the figure
    // would move this one out of "ready".
    const Animator& far = place({"pad_spring", {50, 0}}).get<Animator>();
    const Animator& near = place({"pad_spring", {9, 0}}).get<Animator>();
    launch();
    runUntil([&] { return near.inState("out"); }, 3);
    EXPECT_TRUE(far.inState("ready"));
    reset();
    runUntil([&] { return near.inState("ready"); }, 3);
}

TEST_F(Traps, AGloveOrAPadThatIsStillMovingSpringsAgainForWhatEntersMeanwhile) {
    // Both high in the air, far from where the figure flies.
    const Animator& glove = place({"glove", {40, 20}}).get<Animator>();
    const Animator& pad = place({"pad_spring", {60, 20}}).get<Animator>();
    launch();
    // Clears the speed too, or the object would carry it along and soon drift out of the place it
    // was put.
    const auto moveTo = [](Object& object, Vec2 position) {
        object.setPosition(position);
        object.get<Body>().setVelocity({});
    };
    // Enters, leaves while the spring is out, and enters again while it is on its way back. That
    // second entry comes before "ready", so it has to be remembered: the spring must pass through
    // "ready" and go out again without another move from here.
    const auto expectTwoMoves = [&](Object& mover, const Animator& spring, Vec2 inside, const char* out,
                                    const char* returning) {
        moveTo(mover, inside);
        runUntil([&] { return spring.inState(out); }, 1);
        // Far enough aside to be out of reach, so that the next move counts as a new entry.
        moveTo(mover, inside + Vec2(10, 0));
        runUntil([&] { return spring.inState(returning); }, 1);
        moveTo(mover, inside);
        runUntil([&] { return spring.inState("ready"); }, 1);
        runUntil([&] { return spring.inState(out); }, 1);
    };
    {
        SCOPED_TRACE("a limb in the glove's reach");
        Object& limb = instantiate(define("limb", "Body: {gravityScale: 0}\nCircleCollider: {radius: 0.3}"));
        expectTwoMoves(limb, glove, {40, 24}, "punch", "back");
    }
    {
        SCOPED_TRACE("the figure on the pad");
        expectTwoMoves(PlayerMovement::Instance->object(), pad, {60, 21.3f}, "out", "back");
    }
}

TEST_F(Traps, AResetReachesEveryTurretRainAndShower) {
    // Two of each kind, so that a reset which reached only the first it found would leave
    // something behind.
    for (const float x : {13.0f, 15.0f}) {
        for (const char* trap : {"arrow_turret", "arrow_rain", "meteor_shower"}) place({trap, {x, 0}});
    }
    launch();
    runUntil([] { return findComponents<Bullet>().size() > 4 && findComponents<MeteoChil>().size() > 1; }, 5);
    PlayerControlManager::Instance->click_Reset();
    // No frame is played after the reset, so the clearing has to be done by the time click_Reset()
    // returns.
    EXPECT_THAT(findComponents<Arrow>(), testing::IsEmpty());
    EXPECT_THAT(findComponents<MeteoChil>(), testing::IsEmpty());
}

TEST_F(Traps, NothingGrowsOverAHundredResets) {
    const auto count = [&] {
        // Long enough for every blast to have burnt out.
        play("wait 4");
        // Three separate measures, since a leftover routine, for one, need not show among the
        // objects or the bodies.
        return std::array{world().objectCount(), physics().bodyCount(), world().routineCount()};
    };
    const auto bare = count();
    std::vector<Ref<Object>> traps;
    for (const Placed& placed : kTraps) traps.emplace_back(place(placed));
    const auto playRounds = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            launch();
            // Waits 1, 2, 3 and 4 seconds in turn, so that resets catch the traps at different
            // stages.
            play(fmt::format("wait {}", 1 + round % 4));
            reset();
        }
        return count();
    };
    // Four rounds go through every wait once and let pools grow to their working size. None of the
    // three counts may be higher after the next hundred.
    const auto early = playRounds(4);
    EXPECT_THAT(playRounds(100), testing::Pointwise(testing::Le(), early));

    for (const Ref<Object>& trap : traps) trap->destroy();
    // Fewer than at the start is allowed, more is not.
    EXPECT_THAT(count(), testing::Pointwise(testing::Le(), bare)) << "a trap left something behind";
}

}  // namespace
}  // namespace crumple
