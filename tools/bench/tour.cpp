#include <fmt/core.h>

#include "bench/figures.h"
#include "bench/meters.h"
#include "bench/room.h"
#include "bench/timed_game.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "game/pvp/match_state.h"
#include "game/round/map_placer.h"

namespace crumple {
namespace {

constexpr float kSecondsInAScene = 0.5f;

}  // namespace

Figures measureTour() {
    TimedGame game;
    const double startSeconds = processSeconds();

    std::pair<double, std::string> slowest;
    const auto visit = [&](const std::string& name, const auto& load) {
        const double before = threadSeconds();
        load();
        slowest = std::max(slowest, {threadSeconds() - before, name});
        game.player.wait(kSecondsInAScene);
    };

    for (const std::string& scene : content().list("scenes", ".yaml")) {
        const bool isPanel = scene.find('/') != scene.npos;
        if (!isPanel && scene != "Launch" && scene != kMatchScene) visit(scene, [&] { game.load(scene); });
    }
    game.loadRound(0);
    const std::vector<Template> maps = MapManager::Instance->Maps;
    for (int map = 0; map < std::ssize(maps); ++map) visit(maps[map].name(), [&] { game.loadRound(map); });
    openRoom(game.player);
    visit(kMatchScene, [&] { game.load(kMatchScene); });

    fmt::print(stderr, "The slowest to load is {}.\n", slowest.second);
    return {{"start_ms", startSeconds * kMillisecondsInASecond, 500},
            {"scene_load_ms", slowest.first * kMillisecondsInASecond, 100},
            {"peak_rss_mb", peakMegabytes(), 100}};
}

}  // namespace crumple
