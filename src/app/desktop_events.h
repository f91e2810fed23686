#pragma once

union SDL_Event;

namespace crumple {

class App;
class Window;

/// Passes on what happened to the window: fingers and the mouse as touches, keys, typing, minimising and closing.
void deliverEvent(const SDL_Event& event, const Window& window, App& app);

}  // namespace crumple
