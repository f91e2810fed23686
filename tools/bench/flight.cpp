#include <fmt/core.h>

#include <numeric>

#include "bench/figures.h"
#include "bench/meters.h"
#include "bench/timed_game.h"
#include "bench/world_copy.h"
#include "engine/physics/simulation.h"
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

/// A new game replays a flight exactly, first uses of pictures and sounds included, with its frames kept to the
/// screen's pace as the game's are.
Flight flyPaced(int map) {
    TimedGame game;
    game.paced = true;
    return fly(game, map);
}

/// Box2D's time for the same flight on fresh copies of its world. Each step's world is copied and stepped once to find
/// its contacts and warm its joints; the step after that is timed, after the same wait as a frame's. So it stands for
/// the game's next step.
double copiedSolverSeconds(int map) {
    TimedGame game;
    FramePacer pacer;
    double seconds = 0;
    simulation().beforeSolve = [&](int subSteps, float subStepSeconds) {
        const std::unique_ptr<b2World> copy = copyWorld(simulation().box2d());
        stepWorld(*copy, subSteps, subStepSeconds);
        pacer.wait();
        seconds += secondsOf([&] { stepWorld(*copy, subSteps, subStepSeconds); });
    };
    fly(game, map);
    simulation().beforeSolve = nullptr;
    return seconds;
}

double sum(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

}  // namespace

/// Each replay is a turn of its own, taken by the game and by the copy in turn, so that a busy spell of the machine
/// falls on both; the middle turn of each figure counts.
Figures measureFlight() {
    const int map = findBusiestMap();
    std::vector<Flight> replays;
    std::vector<double> overPhysics;
    std::vector<double> slowestDrawn;
    std::vector<double> overCopy;
    for (int replay = 0; replay < kReplays; ++replay) {
        const Flight& flight = replays.emplace_back(flyPaced(map));
        if (flight.size() != replays.front().size()) throw PlayError("a replay took another course");
        const double solverSeconds = sum(each(flight, &FrameCost::solverSeconds));
        overPhysics.push_back(sum(each(flight, &FrameCost::seconds)) / solverSeconds);
        const auto drawn = each(flight, [](const FrameCost& frame) { return frame.seconds + frame.drawingSeconds; });
        slowestDrawn.push_back(percentile(drawn, 0.99) * kMillisecondsInASecond);
        overCopy.push_back(solverSeconds / copiedSolverSeconds(map));
    }
    const Flight& flight = replays.front();
    return {{"frame_over_physics", median(overPhysics), 1.25},
            {"frame_p99_ms", median(slowestDrawn), 2},
            {"box2d_over_copy", median(overCopy), 1.2},
            {"draw_calls", std::ranges::max(each(flight, &FrameCost::drawCalls)), 20},
            {"allocations_per_frame", mean(each(flight, &FrameCost::allocations)), 0.5},
            {"allocations_max", std::ranges::max(each(flight, &FrameCost::allocations)), 16}};
}

}  // namespace crumple
