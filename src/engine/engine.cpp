/*
 * Drives the modules through a frame in three calls: `advance`, `draw`, then `finishFrame`. The
 * world's own phases are interleaved with those of the modules, so the order of the calls is what
 * decides whether a module sees this frame's state or the last one's.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/camera/follow_camera.h"
#include "engine/camera/parallax.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/screen.h"
#include "engine/input/gesture.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/widgets.h"

namespace crumple {

Engine::Engine(const Options& options)
    : world_(options.seed),
      screen_(std::make_unique<Screen>(options.screenSize)),
      painter_(std::make_unique<Painter>()),
      input_(std::make_unique<Input>()),
      audio_(std::make_unique<Audio>()),
      physics_(std::make_unique<Physics>()),
      widgets_(std::make_unique<Widgets>()) {}

// Members are destroyed in reverse order, so the modules would be gone before `world_`, which is
// declared first.
Engine::~Engine() {
    // Components may use any module as they go.
    world_.clear();
}

void Engine::advance(float realSeconds) {
    input_->beginFrame(realSeconds);
    world_.beginFrame(realSeconds);

    // Physics is stepped and interpolated before the world's update, which thus finds the bodies
    // where this frame puts them.
    physics_->beginFrame();
    world_.runPhysicsSteps([this](float seconds) { physics_->step(seconds); });
    physics_->interpolate();

    widgets_->update();
    Gestures::update();
    world_.update();
    Animator::advanceAll();

    // Layout and cameras come after the last update of the world, so that they take in what it
    // changed. Parallax follows the cameras, or it would lag a frame behind them.
    world_.lateUpdate();
    widgets_->layOut();
    FollowCamera::moveAll();
    Parallax::moveAll();
}

void Engine::draw(DrawList& list, float density) {
    painter_->paint(list, density);
}

void Engine::finishFrame(const std::function<void()>& beforeSceneLoad) {
    world_.endFrame();
    if (beforeSceneLoad) beforeSceneLoad();
    // The scene is replaced after the frame has ended and the callback, if there is one, has run,
    // so neither meets the new scene.
    world_.loadPendingScene();
    audio_->update();
}

void Engine::setInBackground(bool away) {
    // Touches are cancelled before the world is told, and only on leaving.
    if (away) input_->cancelTouches();
    world_.announceBackground(away);
}

}  // namespace crumple
