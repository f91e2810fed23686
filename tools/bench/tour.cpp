/*
 * Takes one launched game through its scenes and reports the processor time of the start, the
 * slowest change of scene and the peak memory. Each stop is loaded, compared with the slowest so
 * far and then played for half a second more. The order matters: the list of maps is read once a
 * round has been loaded, the end of a round follows the last map, and the match scene comes after
 * a room has been opened for it.
 */
#include <fmt/core.h>

#include "bench/figures.h"
#include "bench/meters.h"
#include "bench/room.h"
#include "bench/timed_game.h"
#include "engine/content/content.h"
#include "engine/scene/game_time.h"
#include "engine/scene/world.h"
#include "game/pvp/match_state.h"
#include "game/round/map_placer.h"
#include "game/shared/round_state.h"

namespace crumple {
namespace {

constexpr float kSecondsInAScene = 0.5f;
constexpr float kChargeSeconds = 0.8f;
/// Enough for the end panel to come in and fill up.
constexpr float kSecondsAfterARound = 4;
constexpr auto kLongestFlight = static_cast<int>(60 / GameTime::kFrame);

/// The longest frame from the launch to the end panel, which is a change of scene in all but name.
double playToTheEnd(TimedGame& game) {
    game.player.press("PlayerControlManager.OnStartPress", 0, kChargeSeconds);
    double longest = 0;
    // The bound keeps a round that never ends from hanging the benchmark: after 60 seconds of game
    // time the loop stops without an error.
    for (int frame = 0; BadLogic::playing && frame < kLongestFlight; ++frame)
        longest = std::max(longest, game.runFrame().wholeSeconds());
    for (int frame = 0; frame < kSecondsAfterARound / GameTime::kFrame; ++frame)
        longest = std::max(longest, game.runFrame().wholeSeconds());
    return longest;
}

}  // namespace

Figures measureTour() {
    TimedGame game;
    // This clock counts from the start of the process, so it takes in the launch above and has to
    // be read before any scene is visited.
    const double startSeconds = processSeconds();

    std::pair<double, std::string> slowest{game.firstHomeSeconds, "the first Home"};
    const auto visit = [&](const std::string& name, const auto& load) {
        // Pairs compare by their seconds first, and by name only on a tie.
        slowest = std::max(slowest, {load(), name});
        game.player.wait(kSecondsInAScene);
    };

    for (const std::string& scene : content().list("scenes", ".yaml")) {
        // A name with a slash comes from a subfolder and is skipped here. The match scene is left
        // for later, when there is a room.
        const bool isPanel = scene.find('/') != scene.npos;
        if (!isPanel && scene != "Launch" && scene != kMatchScene) visit(scene, [&] { return game.load(scene); });
    }
    visit("Main", [&] { return game.loadRound(0); });
    // A copy, so that the loop does not lean on the manager of a round that the next load
    // replaces.
    const std::vector<Template> maps = MapManager::Instance->Maps;
    for (int map = 0; map < std::ssize(maps); ++map) visit(maps[map].name(), [&] { return game.loadRound(map); });
    visit("the end of a round", [&] { return playToTheEnd(game); });
    openRoom(game.player);
    visit(kMatchScene, [&] { return game.load(kMatchScene); });

    fmt::print(stderr, "The slowest change of scene is {}, at {:.1f} ms.\n", slowest.second,
               slowest.first * kMillisecondsInASecond);
    return {{"start_ms", startSeconds * kMillisecondsInASecond, 500},
            {"scene_load_ms", slowest.first * kMillisecondsInASecond, 50},
            {"peak_rss_mb", peakMegabytes(), 100}};
}

}  // namespace crumple
