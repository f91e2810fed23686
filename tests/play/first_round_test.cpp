/*
 * Follows a round from loading through launch and payment to the next start, and checks that state
 * is kept or cleared where it should be. Restarting the game shows what was saved, and a new data
 * folder shows what the seed alone decides. The remaining tests press buttons too early, force a
 * round without points, and step through slow motion frame by frame.
 */
#include "engine/graphics/camera.h"
#include "engine/physics/joints.h"
#include "game/economy/coin_wallet.h"
#include "game/round/player_ragdoll.h"
#include "game/round/round_controller.h"
#include "game/round/score_tally.h"
#include "game/shared/round_camera.h"
#include "support/game_test.h"

namespace crumple {
namespace {

using Round = GameTest;

TEST_F(Round, IsPaidAndRememberedAndRepeatsWithItsSeed) {
    enterRound();
    const int before = CoinManager::coin;
    playRound();
    const int total = ScoreManager::Instance->totalScore;
    const int coins = CoinManager::coin;
    EXPECT_GT(PlayerMovement::Instance->countTimeBone, 0);
    EXPECT_GT(PlayerMovement::Instance->timerAir, 0);
    // One coin for each full 404 points, so a total of 10100 brings at least 25. It is a lower
    // bound because a round can also pay in other ways.
    EXPECT_GE(coins, before + total / 404);
    EXPECT_GT(total, 10'000);

    restart();
    enterRound();
    EXPECT_EQ(CoinManager::coin, coins);
    EXPECT_EQ(ScoreManager::Instance->bestScore, total);

    const TemporaryFolder fresh;
    // Set before the restart, so the game comes up with no saved progress; the same total must
    // then come from the seed.
    player.options.dataFolder = fresh.path();
    restart();
    enterRound();
    playRound();
    EXPECT_EQ(ScoreManager::Instance->totalScore, total);
}

TEST_F(Round, StartsAfreshAfterTheEndPanelAndAfterALaunchThatScoredNothing) {
    enterRound();
    playRound();
    play("tap GUIManager.ClickAgain\nuntil tappable PlayerControlManager.NextPose");
    EXPECT_EQ(ScoreManager::Instance->curScore, 0);
    EXPECT_FALSE(ScoreManager::Instance->isnewbestscore);

    play("hold PlayerControlManager.OnStartPress 0");
    // The condition clears the score each time it is checked, so the round ends with nothing
    // scored.
    runUntil([] {
        ScoreManager::Instance->curScore = 0;
        return !BadLogic::playing;
    });
    // After such a round the next pose comes up without a tap on ClickAgain.
    play("until tappable PlayerControlManager.NextPose\nuntil tappable PlayerControlManager.OnStartPress\nwait 1");
    EXPECT_EQ(Camera::main()->size, kRestingCameraSize);
    EXPECT_EQ(findComponents<PlayerMovement>().size(), 1u);
}

TEST_F(Round, HasOneRagdollWhateverIsPressedBeforeTheFirstSpawn) {
    player.launch();
    // A map number of 999 has to have become 0 by the time the round stands.
    BadLogic::nameMap = 999;
    world().loadScene("Main");
    // Short enough that no figure has spawned yet, so the calls below find none to launch, change
    // or reset.
    play("wait 0.2");
    PlayerControlManager& round = *PlayerControlManager::Instance;
    round.OnStartPress();
    round.OnFinishPress();
    EXPECT_FALSE(BadLogic::playing);
    round.NextPose();
    round.click_Reset();
    play("wait 2");
    EXPECT_EQ(findComponents<PlayerMovement>().size(), 1u);
    EXPECT_EQ(BadLogic::nameMap, 0);
}

TEST_F(Round, MovesInEveryFrameOfSlowMotion) {
    enterRound();
    play("hold PlayerControlManager.OnStartPress 0.9");
    runUntil([] { return gameTime().scale() < 1; });
    play("wait 0.05");
    const Object& figure = PlayerMovement::Instance->object();
    for (int frame = 0; frame < 30; ++frame) {
        const Vec2 before = figure.position();
        // Speed times frame time, both read before the frame runs. At speed 10 and 0.01 seconds
        // that is 0.1, and a move from 0.04 to 0.16 passes; a frame in which the figure stands
        // still misses by the whole 0.1 and fails.
        const float expected = length(PlayerMovement::Instance->rg2d->velocity()) * gameTime().delta();
        player.runFrame();
        EXPECT_NEAR(distance(figure.position(), before), expected, expected * 0.6f) << frame;
    }
}

}  // namespace

}  // namespace crumple
