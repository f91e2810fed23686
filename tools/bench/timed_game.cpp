#include "bench/timed_game.h"

#include "app/app.h"
#include "bench/meters.h"
#include "engine/physics/physics.h"
#include "game/shared/round_state.h"

namespace crumple {

TimedGame::TimedGame() {
    if (!player.runUntil([] { return world().sceneName() == "Home"; })) throw PlayError("the game did not start");
    runFrame();
}

FrameCost TimedGame::runFrame() {
    if (paced) pacer_.wait();
    FrameCost cost;
    const std::function<void()> draw = [&] { cost.drawingSeconds = secondsOf([&] { painter_.paint(list_, 1); }); };
    const double solverBefore = physics().solverSeconds();
    const std::uint64_t allocationsBefore = allocationCount();
    const double whole = secondsOf([&] { player.app().runFrame(draw); });
    cost.allocations = allocationCount() - allocationsBefore;
    cost.seconds = whole - cost.drawingSeconds;
    cost.solverSeconds = physics().solverSeconds() - solverBefore;
    cost.drawCalls = list_.batches.size();
    player.failOnLoggedError();
    return cost;
}

void TimedGame::load(const std::string& scene) {
    world().loadScene(scene);
    player.runFrame();
    runFrame();
}

void TimedGame::loadRound(int map) {
    BadLogic::nameMap = map;
    load("Main");
}

}  // namespace crumple
