#include <cstdlib>

#include "engine/physics/joints.h"
#include "game/round/map_placer.h"
#include "game/round/player_ragdoll.h"
#include "game/round/round_controller.h"
#include "game/round/score_tally.h"
#include "support/game_test.h"

namespace crumple {
namespace {

constexpr float kWidestJointGap = 0.5f;

struct Launch {
    int score = 0;
    float seconds = 0;
};

/// Plays many launches on one map. With CRUMPLE_LONG_SWEEP set it plays more, and prints what they came to.
class MapSweep : public GameTest, public testing::WithParamInterface<int> {
protected:
    Launch launch(float charge) {
        PlayerControlManager& round = *PlayerControlManager::Instance;
        play(fmt::format("hold PlayerControlManager.OnStartPress {}", 0.9f * charge));
        const double begun = gameTime().now(Pace::real);
        const Bounds limits{{findByName("leftWall")->position().x, findByName("floor")->position().y},
                            {findByName("rightWall")->position().x, findByName("ceiling")->position().y}};
        const Ref<PlayerMovement> figure = PlayerMovement::Instance;
        std::vector<std::pair<const Object*, Vec2>> joints;
        for (const auto& part : figure->rg2dchils) joints.emplace_back(&part->object(), part->object().localPosition());
        float widestGap = 0;
        bool inside = true;
        runUntil([&] {
            if (!BadLogic::playing) return true;
            inside &= limits.contains(figure->object().position());
            for (const auto& [part, joint] : joints)
                widestGap = std::max(widestGap, distance(part->localPosition(), joint));
            return false;
        });
        EXPECT_TRUE(inside) << "it left the map";
        EXPECT_LT(widestGap, kWidestJointGap) << "it came apart";
        const Launch result{ScoreManager::Instance->totalScore, static_cast<float>(gameTime().now(Pace::real) - begun)};
        if (result.score > 0) play("tap GUIManager.ClickAgain");
        play("until tappable PlayerControlManager.NextPose");
        round.NextPose();
        return result;
    }
};

TEST_P(MapSweep, EveryLaunchEndsWholeAndMostScoreWell) {
    const bool longSweep = std::getenv("CRUMPLE_LONG_SWEEP");
    enterRound(GetParam());
    std::vector<int> scores;
    std::vector<float> times;
    for (const float charge :
         longSweep ? std::vector{0.0f, 0.25f, 0.5f, 0.63f, 0.75f, 0.88f, 1.0f} : std::vector{0.2f, 0.9f}) {
        for (std::size_t pose = 0; pose < PlayerControlManager::Instance->POSE.size(); ++pose) {
            SCOPED_TRACE(fmt::format("pose {}, charge {}", pose, charge));
            const Launch result = launch(charge);
            if (charge >= 0.5f) scores.push_back(result.score);
            times.push_back(result.seconds);
        }
    }
    std::ranges::sort(scores);
    std::ranges::sort(times);
    EXPECT_GE(scores[scores.size() / 2], 10'000);
    EXPECT_LE(times[(times.size() - 1) * 95 / 100], 60);
    if (!longSweep) return;
    fmt::print("sweep {:20} median {:6}  best {:6}  seconds {:3.0f} (95%: {:3.0f})\n",
               MapManager::Instance->Maps[GetParam()].name(), scores[scores.size() / 2], scores.back(),
               times[times.size() / 2], times[(times.size() - 1) * 95 / 100]);
}

INSTANTIATE_TEST_SUITE_P(Maps, MapSweep, testing::Range(0, 1));

}  // namespace

}  // namespace crumple
