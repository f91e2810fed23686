#pragma once

#include "engine/scene/object_pool.h"
#include "engine/scene/world.h"

namespace crumple {

class Audio;
class DrawList;
class Input;
class Painter;
class Physics;
class Screen;
class Widgets;

/// Owns the engine's modules and runs a frame through them in order. It needs a current `Content`, and no window and no
/// sound card.
class Engine {
public:
    struct Options {
        std::uint64_t seed = 0;
        Vec2 screenSize{1280, 720};
    };

    explicit Engine(const Options& options);
    ~Engine();

    /// Everything in a frame up to drawing.
    void advance(float realSeconds);
    /// `density` is the pixels of the target to each pixel of the screen.
    void draw(DrawList& list, float density = 1);
    /// Everything after drawing. `beforeSceneLoad` runs once the frame can change nothing more.
    void finishFrame(const std::function<void()>& beforeSceneLoad = {});
    /// The app has left the screen or come back.
    void setInBackground(bool away);

private:
    World world_;
    ObjectPool pool_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Widgets> widgets_;
};

}  // namespace crumple
