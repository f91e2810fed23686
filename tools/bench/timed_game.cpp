#include "bench/timed_game.h"

#include "app/app.h"
#include "bench/meters.h"
#include "engine/physics/physics.h"
#include "game/shared/round_state.h"

namespace crumple {

namespace {

/// Those of a new scene that still do work of its own, such as drawing its art for the first time.
constexpr int kFramesAfterALoad = 3;
constexpr int kMostFramesOfALoad = 600;

}  // namespace

TimedGame::TimedGame() {
    // The frames between those timed here, such as a press, are drawn too, as on a screen.
    player.draw = [this] { painter_.paint(list_, 1); };
    player.launch();
    for (int frame = 0; world().sceneName() != "Home" || world().sceneLoadPending(); ++frame) {
        if (frame == kMostFramesOfALoad) throw PlayError("the game did not start");
        firstHomeSeconds = std::max(firstHomeSeconds, runFrame().wholeSeconds());
    }
    for (int frame = 0; frame < kFramesAfterALoad; ++frame)
        firstHomeSeconds = std::max(firstHomeSeconds, runFrame().wholeSeconds());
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

double TimedGame::load(const std::string& scene) {
    world().loadScene(scene);
    double longest = 0;
    for (int frame = 0; world().sceneLoadPending(); ++frame) {
        if (frame == kMostFramesOfALoad) throw PlayError("the scene " + scene + " did not load");
        longest = std::max(longest, runFrame().wholeSeconds());
    }
    for (int frame = 0; frame < kFramesAfterALoad; ++frame) {
        longest = std::max(longest, runFrame().wholeSeconds());
    }
    return longest;
}

double TimedGame::loadRound(int map) {
    BadLogic::nameMap = map;
    return load("Main");
}

}  // namespace crumple
