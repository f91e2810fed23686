#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"

namespace crumple {

Engine::Engine(const Options& options)
    : world_(options.seed), input_(std::make_unique<Input>()), audio_(std::make_unique<Audio>()) {}

Engine::~Engine() {
    // Components may use any module as they go.
    world_.clear();
}

void Engine::advance(float realSeconds) {
    input_->beginFrame(realSeconds);
    world_.beginFrame(realSeconds);

    world_.runPhysicsSteps([](float) {});

    world_.update();
    Animator::advanceAll();

    world_.lateUpdate();
}

void Engine::finishFrame(const std::function<void()>& beforeSceneLoad) {
    world_.endFrame();
    if (beforeSceneLoad) beforeSceneLoad();
    world_.loadPendingScene();
    audio_->update();
}

void Engine::setInBackground(bool away) {
    if (away) input_->cancelTouches();
    world_.announceBackground(away);
}

}  // namespace crumple
