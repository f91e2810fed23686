/*
 * Answers the dialogues that open over the end panel for an item, and checks coins, stock, owed
 * videos and the way back to that panel. The item travels through the preference kItemKey: a test
 * writes its number, a round or a direct call opens the dialogue for it, and the key has to be 0
 * again once the dialogue is answered. Answers are written as short strings, one character for
 * each tap.
 */
#include "engine/dialogue/dialogue_box.h"
#include "game/dialogues/player_dialogue.h"
#include "game/economy/player_data.h"
#include "game/round/end_panel.h"
#include "game/round/item_keys.h"
#include "game/round/map_placer.h"
#include "game/round/score_tally.h"
#include "game/round/special_items.h"
#include "services/localization/localization.h"

#include "support/game_test.h"

namespace crumple {
namespace {

// The numbers are the ones stored under kItemKey, where 0 stands for no item, so they start at 1.
// The table of stocks further down is indexed by them and has to keep this order.
enum Item { kPurple = 1, kBlue, kRed, kCoupon, kChest, kKey };

class Dialogues : public GameTest {
protected:
    void SetUp() override {
        enterRound();
        findComponent<ItemControlManager>()->object().setActive(false);
    }

    void playRoundWith(Item item) {
        preferences().setInt(kItemKey, item);
        playRound();
        play("until tappable DialogueOption.choose");
    }

    /// Opens an item's dialogue over the end panel, without another round.
    void open(int item) {
        // The item has to be stored before ACheckGetItem, which opens its dialogue over the panel
        // that SHOW brings up.
        preferences().setInt(kItemKey, item);
        findComponent<ScoreEndGame>()->SHOW();
        findComponent<ScoreEndGame>()->ACheckGetItem();
    }

    /// A digit picks that option, and `>` the continue button.
    void answer(std::string_view way) {
        // The way "01>" takes option 0, then option 1, and then presses continue.
        for (const char step : way) {
            play(step == '>' ? "tap DialogueBox.proceed" : fmt::format("tap DialogueOption.choose {}", step));
            play("wait 0.1");
        }
    }

    static int coins() { return preferences().getInt("COIN"); }
};

TEST_F(Dialogues, EveryWayOutPaysWhatItPromisedAndGivesTheEndPanelBack) {
    // The way 01 doubles the coins by a video, as in 3000 instead of 1500 for kRed. If that video
    // does not finish, it pays nothing and leaves the stock alone.
    constexpr struct {
        Item item;
        const char* way;
        int coins;
        int stock;  ///< The change in the count of such items.
        const char* adverts = "finished";
    } kWays[] = {
        {kPurple, "00>", 500, 0},
        {kPurple, "01>", 1000, 0},
        {kPurple, "1>", 500, 0},
        {kPurple, "022", 0, -1},
        {kBlue, "00>", 1000, 0},
        {kBlue, "01>", 2000, 0},
        {kBlue, "1>", 1000, 0},
        {kBlue, "2", 0, -1},
        {kRed, "00>", 1500, 0},
        {kRed, "01>", 3000, 0},
        {kRed, "1>", 1500, 0},
        {kRed, "2", 0, -1},
        {kCoupon, "00>", 0, 1},
        {kCoupon, "01", 0, 0},
        {kCoupon, "1>", 0, 1},
        {kCoupon, "2", 0, 0},
        {kChest, "022", 0, 0},
        {kKey, "02", 0, 0},
        {kKey, "012", 0, 0},
        {kRed, "01>", 0, 0, "skipped"},
        {kCoupon, "1>", 0, 0, "failed"},
        {kChest, "01>", 0, 0, "unavailable"},
    };
    playRound();
    play("until tappable GUIManager.ClickAgain\nwait 5");
    DataManager& data = *DataManager::Instance;
    const std::array stocks{&data.Diamond1,  &data.Diamond2, &data.Diamond3,
                            &data.Discount2, &data.FreeSpin, &data.FreeMaps};
    for (const auto& way : kWays) {
        SCOPED_TRACE(fmt::format("item {}, way {}, adverts {}", int{way.item}, way.way, way.adverts));
        auto& stock = *stocks[way.item - 1];
        // One is added so that an answer which uses up an item has one to take. The count before
        // is read after this, so only the dialogue's own change is measured.
        stock.add(1);
        const int stockBefore = stock;
        const int coinsBefore = coins();
        play(fmt::format("adverts {}", way.adverts));
        open(way.item);
        answer(way.way);
        play("until tappable GUIManager.ClickAgain\nwait 1");
        EXPECT_EQ(coins() - coinsBefore, way.coins);
        EXPECT_EQ(stock - stockBefore, way.stock);
        EXPECT_EQ(preferences().getInt(kItemKey), 0);
    }
    // Only the videos that did not finish are still owed.
    EXPECT_FALSE(BadLogic::isWatchVideoDiamond1 || BadLogic::isWatchVideoDiamond2);
    // These are owed by the last three rows of the table: a skipped, a failed and an unavailable
    // video.
    EXPECT_TRUE(BadLogic::isWatchVideoDiamond3 && BadLogic::isWatchVideoDiscount && BadLogic::isWatchVideoFreeOpen);
}

TEST_F(Dialogues, TheChestLeadsToThePickGame) {
    playRound();
    play("until tappable GUIManager.ClickAgain\nwait 5");
    // The way with the video gives three picks instead of one, and each pick goes to a different
    // place.
    for (const auto& [way, picks] : {std::pair{"00>", 1}, {"1>", 1}, {"01>", 3}}) {
        open(kChest);
        answer(way);
        play(fmt::format("until text /{}", picks));
        const int before = coins();
        for (int pick = 0; pick < picks; ++pick) play(fmt::format("tap PickGame.pick({})\nwait 1", pick));
        play("until tappable GUIManager.ClickAgain");
        EXPECT_GT(coins(), before);
        EXPECT_EQ(preferences().getInt(kItemKey), 0);
    }
}

TEST_F(Dialogues, OpenAfterARoundWithAndWithoutARecordAndTheKeyLeadsToABonusMap) {
    playRoundWith(kBlue);
    const int before = coins();
    answer("1>");
    play("tap GUIManager.ClickAgain\nuntil tappable PlayerControlManager.NextPose\nwait 1");
    EXPECT_EQ(coins(), before + 1000);

    // A best score of a billion is out of the round's reach, so this dialogue opens after a round
    // without a record.
    ScoreManager::Instance->bestScore = 1'000'000'000;
    playRoundWith(kKey);
    answer("1>");
    play("until tappable PlayerControlManager.NextPose");
    EXPECT_FALSE(findComponent<MapManager>()->placedChosenMap());
    EXPECT_EQ(gameTime().scale(), 1);
}

TEST_F(Dialogues, AFingerOnAgainAsTheyOpenStartsNoRoundBehindThem) {
    preferences().setInt(kItemKey, kKey);
    playRound();
    play("hold GUIManager.ClickAgain 6\nuntil tappable DialogueOption.choose\nwait 2");
    // The finger stays on the button for 6 seconds while the dialogue comes up. A round started
    // behind it would have ended the pause.
    EXPECT_TRUE(BadLogic::pause);
    answer("1>");
    play("until tappable PlayerControlManager.NextPose");
}

TEST_F(Dialogues, RunToAnEndInEveryLanguage) {
    playRound();
    play("until tappable GUIManager.ClickAgain\nwait 5");
    for (const char* language : {"English", "Spanish", "Arabic", "German", "Korean", "French", "Russian", "Japanese",
                                 "Italian", "Portuguese", "Chinese"}) {
        localization().setLanguage(language);
        for (int item = kPurple; item <= kKey; ++item) {
            SCOPED_TRACE(fmt::format("{}, item {}", language, item));
            open(item);
            play("until tappable DialogueOption.choose");
            EXPECT_EQ(showsText("PICKED UP"), language == std::string_view("English"));
            // These ways end on an option, with no continue button to press.
            answer(item == kCoupon ? "01" : item == kKey ? "02" : "022");
            play("until tappable GUIManager.ClickAgain");
        }
    }
}

}  // namespace

}  // namespace crumple
