/*
 * Launches the figure on one map per test parameter, on foot in varied poses and at varied
 * charges, then on vehicles. Each launch starts from a freshly loaded map, is watched until play
 * stops for leaving the map or coming apart, and yields a Launch. Those gather in two lists, all
 * of them and the strong ones, on which the score, time and trap checks are made once the launches
 * are over.
 */
#include <cstdlib>

#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/round/map_placer.h"
#include "game/round/player_ragdoll.h"
#include "game/round/round_controller.h"
#include "game/round/score_tally.h"
#include "game/round/vehicle_choice.h"
#include "support/game_test.h"

namespace crumple {
namespace {

// Limits how far a part's local position may drift from where it stood at the release.
constexpr float kWidestJointGap = 0.5f;
constexpr float kReachFromHips = 2;

struct Launch {
    int score = 0;
    float seconds = 0;
    bool metTrap = false;
};

/// Ground is drawn as shapes, and every trap, piece and chain as pictures.
bool trapIsWithin(Vec2 point, float reach) {
    // Only the Default layer is asked, so a pictured collider on another layer is no trap here.
    return std::ranges::any_of(physics().overlapCircle(point, reach, LayerMask::of({"Default"})),
                               [](const Collider* collider) { return collider->object().findInParents<Sprite>(); });
}

bool trapIsNear(Vec2 point) {
    return trapIsWithin(point, kReachFromHips);
}

constexpr float kFarBeyondAnyMap = 1000;

template <class T>
T percentile(const std::vector<Launch>& launches, T Launch::*figure, std::size_t percent) {
    std::vector<T> values;
    for (const Launch& launch : launches) values.push_back(launch.*figure);
    std::ranges::sort(values);
    // Rounds the rank down and needs a list that is not empty. Of the 8 launches in a short run,
    // 95 gives index 7 * 95 / 100 = 6, so the slowest one may pass the limit.
    return values[(values.size() - 1) * percent / 100];
}

/// Plays many launches on one map, on foot and on vehicles; the bonus maps are numbered after the others. With
/// CRUMPLE_LONG_SWEEP set it plays more, and prints what they came to.
class MapSweep : public GameTest, public testing::WithParamInterface<int> {
protected:
    static int mapCount() { return static_cast<int>(MapManager::Instance->Maps.size()); }
    static bool isBonus() { return GetParam() >= mapCount(); }

    static std::string mapName() {
        const MapManager& maps = *MapManager::Instance;
        return std::string((isBonus() ? maps.BonusMaps[GetParam() - mapCount()] : maps.Maps[GetParam()]).name());
    }

    /// Afresh, since a map keeps its damage from one launch to the next.
    void loadMap() {
        const std::string wanted = mapName();
        // With 10 ordinary maps, parameter 12 gives number 2 with the unlock flag set, and
        // parameter 2 the same number without it. The load is repeated until the map placed is the
        // one named.
        do {
            BadLogic::nameMap = GetParam() % mapCount();
            BadLogic::isUsedUnlockMap = isBonus();
            world().loadScene("Main");
            play("wait 0.1");
        } while (findComponent<MapConfigScript>()->object().templateName() != wanted);
        play("until tappable PlayerControlManager.NextPose");
    }

    Launch launch(float charge) {
        play(fmt::format("wait 1.3\nhold PlayerControlManager.OnStartPress {}", 0.9f * charge));
        const double begun = gameTime().now(Pace::real);
        const Bounds limits{{findByName("leftWall")->position().x, findByName("floor")->position().y},
                            {findByName("rightWall")->position().x, findByName("ceiling")->position().y}};
        const Ref<PlayerMovement> figure = PlayerMovement::Instance;
        std::vector<std::pair<const Object*, Vec2>> joints;
        // Taken after the release and before the flight, as the positions that each later reading
        // is measured against.
        for (const auto& part : figure->rg2dchils) joints.emplace_back(&part->object(), part->object().localPosition());
        float widestGap = 0;
        bool inside = true;
        bool metTrap = false;
        runUntil([&] {
            if (!BadLogic::playing) return true;
            inside &= limits.contains(figure->object().position());
            metTrap = metTrap || trapIsNear(figure->object().position());
            for (const auto& [part, joint] : joints)
                widestGap = std::max(widestGap, distance(part->localPosition(), joint));
            return false;
        });
        EXPECT_TRUE(inside) << "it left the map";
        EXPECT_LT(widestGap, kWidestJointGap) << "it came apart";
        return {ScoreManager::Instance->totalScore, static_cast<float>(gameTime().now(Pace::real) - begun), metTrap};
    }
};

TEST_P(MapSweep, EveryLaunchEndsWholeAndMostScoreWell) {
    // Any value turns it on, even 0, as only its presence is tested.
    const bool longSweep = std::getenv("CRUMPLE_LONG_SWEEP");
    enterRound();
    // The parameters were counted from the content before the game ran; were the loaded lists of
    // another length, they would split wrongly between ordinary and bonus maps.
    ASSERT_EQ(mapCount(), countOf(kMapCensus));
    ASSERT_EQ(std::ssize(MapManager::Instance->BonusMaps), countOf(kBonusMapCensus));
    const int poses = static_cast<int>(PlayerControlManager::Instance->POSE.size());
    const std::vector charges{0.0f, 0.25f, 0.5f, 0.63f, 0.75f, 0.88f, 1.0f};
    const int chargeCount = static_cast<int>(charges.size());
    std::vector<Launch> all;
    std::vector<Launch> strong;
    const auto record = [&](float charge) {
        all.push_back(launch(charge));
        if (charge >= 0.5f) strong.push_back(all.back());
    };

    // The counts have no common factor, so a short run has every pose and charge, and a long one every pair of them.
    for (int i = 0; i < chargeCount * (longSweep ? poses : 1); ++i) {
        SCOPED_TRACE(fmt::format("{}, pose {}, charge {}", mapName(), i % poses, charges[i % chargeCount]));
        loadMap();
        for (int pose = 0; pose < i % poses; ++pose) PlayerControlManager::Instance->NextPose();
        record(charges[i % chargeCount]);
    }
    bool hasTraps = false;
    for (int i = 0; i < (longSweep ? vehicleCount() : 1); ++i) {
        // A short run tries one vehicle per map, picked by the map's number: with 5 vehicles, map
        // 7 gets vehicle 2.
        const int vehicle = (GetParam() + i) % vehicleCount();
        SCOPED_TRACE(fmt::format("{}, vehicle {}", mapName(), vehicle));
        loadMap();
        // Asked before the vehicle is changed, so nothing that brings is taken for a trap.
        hasTraps = !isBonus() && trapIsWithin({}, kFarBeyondAnyMap);
        VehiclesManager::changeVehicle(vehicle);
        record(i % 2 == 0 ? 1 : 0.6f);
    }

    // Whole percent, rounded down. A short run has 6 strong launches: one that met a trap makes 16
    // and fails, two make 33 and pass.
    const auto trapShare = 100 * std::ranges::count(strong, true, &Launch::metTrap) / std::ssize(strong);
    EXPECT_GE(percentile(strong, &Launch::score, 50), 10'000);
    EXPECT_LE(percentile(all, &Launch::seconds, 95), 60);
    // A handful of launches cannot show a majority, but it does show traps that are out of reach.
    EXPECT_TRUE(!hasTraps || trapShare > (longSweep ? 50 : 20)) << trapShare << "% met a trap";
    if (!longSweep) return;
    fmt::print("sweep {:24} median {:6}  best {:6}  seconds {:3.0f} (95%: {:3.0f})  met a trap {:3}%\n", mapName(),
               percentile(strong, &Launch::score, 50), percentile(strong, &Launch::score, 100),
               percentile(all, &Launch::seconds, 50), percentile(all, &Launch::seconds, 95), trapShare);
}

INSTANTIATE_TEST_SUITE_P(Maps, MapSweep,
                         testing::Range(0, listedInContent(kMapCensus) + listedInContent(kBonusMapCensus)));

}  // namespace

}  // namespace crumple
