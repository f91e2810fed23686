#pragma once

#include "engine/graphics/window.h"

namespace crumple {

class Engine;

/// Draws the game in a window, seen or unseen.
class Display {
public:
    Display(Engine& engine, Window::Kind kind);

    const Window& window() const { return window_; }
    void show();
    Bitmap capture();

private:
    void render();

    Engine& engine_;
    Window window_;
    DrawList list_;
};

}  // namespace crumple
