#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/base/random.h"
#include "game/economy/achievements.h"
#include "game/economy/boosters.h"
#include "services/scene_save/saved_map_file.h"
#include "support/game_test.h"

namespace crumple {
namespace {

constexpr int kKills = 10;
constexpr int kLongestLifeMicroseconds = 20'000;
constexpr int kFortune = 1'000'000'000;

/// Kills the game at random moments while it does one thing over and over, always on the same data folder. Repeating
/// the tests with `--gtest_repeat` and `--gtest_shuffle` tries other moments.
class SuddenDeath : public GameTest {
protected:
    using Step = std::function<void()>;

    /// `prepare` and `deed` run in a process of their own. `check` then sees what a new run of the game finds.
    void killDuring(const Step& prepare, const Step& deed, const Step& check) {
        play(fmt::format("give _fistho 1\ngive COIN {}", kFortune));
        Random moments(testing::UnitTest::GetInstance()->random_seed());
        for (int round = 0; round < kKills && !HasFailure(); ++round) {
            player.close();
            int busy[2];
            ASSERT_EQ(pipe(busy), 0);
            const pid_t victim = fork();
            ASSERT_NE(victim, -1);
            if (victim == 0) live(prepare, deed, busy[1]);

            close(busy[1]);
            char sign = 0;
            EXPECT_EQ(read(busy[0], &sign, 1), 1);
            close(busy[0]);
            std::this_thread::sleep_for(std::chrono::microseconds(moments.integer(0, kLongestLifeMicroseconds)));
            kill(victim, SIGKILL);
            int status = 0;
            waitpid(victim, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game failed by itself";

            restart();
            check();
        }
    }

    static int stored(const std::string& key) { return preferences().getInt(key); }

private:
    /// An exception must end the process, which would otherwise go on to run the other tests.
    [[noreturn]] void live(const Step& prepare, const Step& deed, int busy) noexcept {
        restart();
        prepare();
        for (bool told = false;;) {
            deed();
            player.runFrame();
            if (!told) told = write(busy, "!", 1) == 1;
        }
    }
};

TEST_F(SuddenDeath, NoPurchaseIsSeparatedFromItsCharge) {
    int bought = 0;
    killDuring([&] { enterRound(); }, [] { BoosterManager::Instance->BuyVane(); },
               [&] {
                   const int before = std::exchange(bought, stored("VaneBamboo"));
                   EXPECT_GT(bought, before);
                   EXPECT_EQ(stored("COIN"), kFortune - 1000 * bought);
               });
}

TEST_F(SuddenDeath, NoPayoutIsSeparatedFromItsClaim) {
    constexpr int kPrize = 50;
    int claimed = 0;
    killDuring([&] { play("tap AchievemenManager.ShowAchievement\nuntil tappable AchievemenManager.HideAchievement"); },
               [&] {
                   AchiementItem& row = *findComponent<AchiementItem>();
                   row.SetValueAchi(claimed++, {{"AchievementAir"}, {"AchievementAirGoal"}, "AirTime", kPrize});
                   row.startRoutine(row.OnClickMoney());
               },
               [&] {
                   const int before = claimed;
                   while (preferences().has(fmt::format("Achi{}", claimed))) ++claimed;
                   EXPECT_GT(claimed, before);
                   EXPECT_EQ(stored("COIN"), kFortune + kPrize * claimed);
               });
}

TEST_F(SuddenDeath, AMapIsWhollyItsOldSelfOrItsNew) {
    // As many as a map may hold, so that a write takes long enough to be cut short.
    const int kPieces = SavedMapFile::limits().pieces;
    SavedMapFile map{.name = "MAP", .scene = "MainCustom"};
    killDuring([&] { player.launch(); },
               [&] {
                   map.pieces.assign(kPieces, {"editor/items/crate", {chance().real(), 0}});
                   std::ignore = map.write();
               },
               [&] {
                   const std::vector<SavedMapFile> maps = SavedMapFile::list();
                   ASSERT_EQ(maps.size(), 1u);
                   ASSERT_EQ(std::ssize(maps[0].pieces), kPieces);
                   EXPECT_EQ(maps[0].pieces.front().position, maps[0].pieces.back().position);
               });
}

}  // namespace
}  // namespace crumple
