#include <fmt/core.h>

#include "bench/figures.h"
#include "bench/meters.h"
#include "bench/timed_game.h"
#include "engine/scene/game_time.h"
#include "game/round/map_placer.h"
#include "game/shared/round_state.h"

namespace crumple {
namespace {

using Flight = std::vector<FrameCost>;

constexpr float kChargeSeconds = 0.8f;
constexpr auto kLongestFlight = static_cast<std::size_t>(60 / GameTime::kFrame);
constexpr int kReplays = 3;

Flight fly(TimedGame& game, int map) {
    game.loadRound(map);
    game.player.press("PlayerControlManager.OnStartPress", 0, kChargeSeconds);
    Flight flight;
    while (BadLogic::playing && flight.size() < kLongestFlight) flight.push_back(game.runFrame());
    if (flight.empty()) throw PlayError(fmt::format("nothing was launched on map {}", map));
    return flight;
}

template <class Measure>
std::vector<double> each(const Flight& flight, Measure measure) {
    std::vector<double> values;
    for (const FrameCost& frame : flight) values.push_back(std::invoke(measure, frame));
    return values;
}

int findBusiestMap() {
    TimedGame game;
    game.loadRound(0);
    const std::vector<Template> maps = MapManager::Instance->Maps;
    std::pair<double, int> busiest;
    for (int map = 0; map < std::ssize(maps); ++map) {
        busiest = std::max(busiest, {median(each(fly(game, map), &FrameCost::seconds)), map});
    }
    fmt::print(stderr, "The busiest map is {}, at {:.3f} ms a frame.\n", maps[busiest.second].name(),
               busiest.first * kMillisecondsInASecond);
    return busiest.second;
}

/// A new game replays a flight exactly, first uses of pictures and sounds included, so whatever a frame takes beyond
/// its best time went to other programs.
Flight flyUndisturbed(int map) {
    Flight best;
    for (int replay = 0; replay < kReplays; ++replay) {
        TimedGame game;
        const Flight flight = fly(game, map);
        if (best.empty()) best = flight;
        if (flight.size() != best.size()) throw PlayError("a replay took another course");
        std::ranges::transform(best, flight, best.begin(), [](const FrameCost& a, const FrameCost& b) {
            FrameCost faster = a.seconds < b.seconds ? a : b;
            faster.drawingSeconds = std::min(a.drawingSeconds, b.drawingSeconds);
            return faster;
        });
    }
    return best;
}

}  // namespace

Figures measureFlight() {
    const Flight flight = flyUndisturbed(findBusiestMap());
    double seconds = 0;
    double solverSeconds = 0;
    for (const FrameCost& frame : flight) {
        seconds += frame.seconds;
        solverSeconds += frame.solverSeconds;
    }
    const auto drawn = each(flight, [](const FrameCost& frame) { return frame.seconds + frame.drawingSeconds; });
    return {{"frame_over_physics", seconds / solverSeconds, 2},
            {"frame_p99_ms", percentile(drawn, 0.99) * kMillisecondsInASecond, 2},
            {"draw_calls", std::ranges::max(each(flight, &FrameCost::drawCalls)), 20},
            {"allocations_per_frame", mean(each(flight, &FrameCost::allocations)), 0.5},
            {"allocations_max", std::ranges::max(each(flight, &FrameCost::allocations)), 16}};
}

}  // namespace crumple
