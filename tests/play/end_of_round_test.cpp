/*
 * Plays whole rounds by scripted taps and checks what the end panel pays, shows and leaves for the
 * next round. The fixture strips a round down to the pay of its tally, so the tests can compare
 * the saved COIN balance with exact sums. Taps and waits go through play(), while scores, missions
 * and panels are also set or called directly on the game's objects. The score to beat and the
 * mission are set after the round is entered and before it is played.
 */
#include "game/economy/player_data.h"
#include "game/round/end_panel.h"
#include "game/round/missions.h"
#include "game/round/round_gui.h"
#include "game/round/score_tally.h"
#include "game/round/special_items.h"
#include "services/localization/localization.h"
#include "support/game_test.h"

namespace crumple {
namespace {

using testing::HasSubstr;
using testing::Not;

// Serves both as a best score that no round beats and as a mission target that no round completes.
constexpr int kOutOfReach = 1'000'000'000;

class EndOfRound : public GameTest {
protected:
    /// Without the coins of a first start.
    void SetUp() override { play("give _fistho 1"); }

    /// A round in which only the tally pays.
    void enterPlainRound() {
        // The round has to be entered first, because the objects and the mission changed below are
        // looked up in it.
        enterRound();
        for (Object* coin : findAllByTag("Coin")) coin->setActive(false);
        findComponent<ItemControlManager>()->object().setActive(false);
        MissionControl::Instance->tempMission.valueComplete = kOutOfReach;
    }

    void playAgain() { play("tap GUIManager.ClickAgain\nuntil tappable GUIManager.showPause"); }
    static int coins() { return preferences().getInt("COIN"); }
};

TEST_F(EndOfRound, ThreeRoundsInARowArePaidOnceEachAndOnlyARecordIsAnnounced) {
    enterPlainRound();
    // Record, no record, record: the middle round shows that the announcement and the rating thumb
    // also go away again.
    for (const bool record : {true, false, true}) {
        ScoreManager& scores = *ScoreManager::Instance;
        // With a best score of 0 any points make a record.
        scores.bestScore = record ? 0 : kOutOfReach;
        const int before = coins();
        playRound();
        const int earned = scores.coinEarned;
        EXPECT_GT(earned, 0);
        play("wait 4");
        const std::string screen = play("ui");
        EXPECT_THAT(screen, HasSubstr(record ? "NEW RECORD" : "BROKEN COMPLETED"));
        // The thumb that asks for a rating comes with a record only, and goes again with the next round.
        EXPECT_EQ(screen.find("likeani.RateGame") != std::string::npos, record);
        EXPECT_EQ(gameTime().scale(), 0);
        playAgain();
        // Read only after the restart, so a second payment by the panel or by the new round would
        // show up here.
        EXPECT_EQ(coins(), before + earned);
        EXPECT_EQ(gameTime().scale(), 1);
        EXPECT_THAT(play("ui"), Not(HasSubstr("ClickAgain")));
    }
}

TEST_F(EndOfRound, DoubleCoinsPayOnceForAFinishedVideoAndNeverInCustomPlay) {
    enterPlainRound();
    playRound();
    const int earned = coins();
    // A video that was skipped or failed pays nothing and leaves the button tappable for another
    // try.
    for (const std::string outcome : {"skipped", "failed"})
        play("adverts " + outcome + "\ntap ScoreEndGame.DoubleCoinCall\nuntil tappable ScoreEndGame.DoubleCoinCall");
    EXPECT_EQ(coins(), earned);
    play("adverts finished\ntap ScoreEndGame.DoubleCoinCall\nwait 1");
    // Repeats the callback after the finished video has paid; the balance must stay at twice the
    // earnings.
    findComponent<ScoreEndGame>()->DoubleCoinCallBack();
    EXPECT_EQ(coins(), 2 * earned);
    EXPECT_THAT(play("ui"), Not(HasSubstr("DoubleCoinCall")));

    // Set by hand so that the check after playing again sees a real reset and not a flag that was
    // false already.
    ScoreEndGame::isDoubleCoin = true;
    playAgain();
    EXPECT_FALSE(ScoreEndGame::isDoubleCoin);
    BadLogic::isPlayCustomize = true;
    playRound();
    EXPECT_THAT(play("wait 1\nui"), Not(HasSubstr("DoubleCoinCall")));
}

TEST_F(EndOfRound, PlayingAgainBeforeTheItemCheckKeepsTheItemForTheNextPanel) {
    enterPlainRound();
    preferences().setInt("isItem", 1);
    playRound();
    // Long enough for the panel to stand, yet before it looks for the stored item.
    play("wait 1.6");
    playAgain();
    // Gives a check left over from the old panel time to fire; it must neither use up the item nor
    // disturb the new round.
    play("wait 3");
    EXPECT_EQ(preferences().getInt("isItem"), 1);
    EXPECT_THAT(play("ui"), HasSubstr("OnStartPress"));

    ScoreManager::Instance->bestScore = kOutOfReach;
    playRound();
    // The stored item now takes the place of the panel, so ClickAgain is gone and time runs, where
    // an ordinary panel holds it at 0.
    EXPECT_THAT(play("wait 3\nui"), Not(HasSubstr("ClickAgain")));
    EXPECT_EQ(gameTime().scale(), 1);
}

TEST_F(EndOfRound, PickGamesOfOneAndThreePicksPayEachPickAtOnceAndClose) {
    enterPlainRound();
    playRound();
    play("wait 4");
    // The second game finds the first one's pick used up.
    for (const auto& [stored, picks] : {std::pair{1, 1}, {0, 1}, {3, 3}}) {
        SCOPED_TRACE(stored);
        // A stored count of 0 still gives one pick, while 3 gives three.
        preferences().setInt("numOpen", stored);
        findComponent<ScoreEndGame>()->showItemStage(true);
        GUIManager::Instance->ShowBonusGame();
        play(fmt::format("until text /{}", picks));
        const int atFirst = coins();
        for (int pick = 0; pick < picks; ++pick) {
            const int before = coins();
            // The stored count falls with each pick: in a game of three it reads 2, 1 and then 0.
            play(fmt::format("tap PickGame.pick({})\nuntil pref numOpen {}", pick, picks - pick - 1));
            EXPECT_EQ(coins(), before + GUIManager::bonuscoins);
            // The last pick has the lower ceiling, 199 against 499 for those before it.
            EXPECT_LE(GUIManager::bonuscoins, pick == picks - 1 ? 199 : 499);
            play("wait 0.3");
        }
        const int won = coins() - atFirst;
        // The bound counts 50 for each pick but the last, so three picks must bring at least 100
        // and a single one may bring nothing.
        EXPECT_GE(won, (picks - 1) * 50);
        // A further tap, on a box not yet opened, pays nothing once the picks are spent, and the
        // end panel returns.
        play("tap PickGame.pick(5)\nuntil tappable GUIManager.ClickAgain");
        EXPECT_EQ(coins(), atFirst + won);
        play("until text " + formatThousands(coins()));
    }
}

TEST_F(EndOfRound, AMissionSumsRoundsIsPaidOnceAndIsReplaced) {
    enterPlainRound();
    MissionControl& mission = *MissionControl::Instance;
    mission.indexMission = 3;
    mission.tempMission = {.infoMission = "", .coinCompleted = 140, .valueComplete = 8};
    // This mission counts the third value: 6.5 of 8 shows as (6/8). Had either 50 counted, the
    // mission would be complete already.
    mission.SetCurValue(50, 50, 6.5f);
    EXPECT_FALSE(mission.completed);
    play("until text (6/8)");

    playRound();
    EXPECT_THAT(play("wait 1\nui"), HasSubstr("/8)"));
    // The finished mission stays on show at first; the one that replaces it starts from 0.
    play("until text (0/\nwait 0.5");
    EXPECT_THAT(play("ui"), HasSubstr(mission.tempMission.infoMission));
    // The reward of 140 comes exactly once on top of the round's own coins.
    EXPECT_EQ(coins(), ScoreManager::Instance->coinEarned + 140);
    EXPECT_EQ(DataManager::Instance->Missions, 1);
}

}  // namespace
}  // namespace crumple
