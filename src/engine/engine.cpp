#include "engine/engine.h"

namespace crumple {

Engine::Engine(const Options& options) : world_(options.seed) {}

Engine::~Engine() {
    // Components may use any module as they go.
    world_.clear();
}

void Engine::advance(float realSeconds) {
    world_.beginFrame(realSeconds);

    world_.runPhysicsSteps([](float) {});

    world_.update();

    world_.lateUpdate();
}

void Engine::finishFrame(const std::function<void()>& beforeSceneLoad) {
    world_.endFrame();
    if (beforeSceneLoad) beforeSceneLoad();
    world_.loadPendingScene();
}

}  // namespace crumple
