#include "app/desktop_events.h"

#include <SDL.h>

#include "app/app.h"
#include "engine/graphics/window.h"
#include "engine/input/input.h"

namespace crumple {
namespace {

Vec2 mouseOnScreen(const Window& window, int x, int y) {
    return window.toScreen(Vec2(x, y) / window.size());
}

void deliverFinger(const SDL_TouchFingerEvent& event, const Window& window) {
    // A touchpad reports its fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const int finger = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    const Vec2 place = window.toScreen({event.x, event.y});
    switch (event.type) {
        case SDL_FINGERDOWN: return input().touchDown(finger, place);
        case SDL_FINGERMOTION: return input().touchMove(finger, place);
        default: return input().touchUp(finger, place);
    }
}

void deliverButton(const SDL_MouseButtonEvent& event, const Window& window) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 place = mouseOnScreen(window, event.x, event.y);
    if (event.state == SDL_PRESSED) return input().touchDown(Input::kMouse, place);
    input().touchUp(Input::kMouse, place);
}

void deliverWheel(const SDL_MouseWheelEvent& event, const Window& window) {
    input().turnWheel(event.preciseY, mouseOnScreen(window, event.mouseX, event.mouseY));
}

void deliverKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_BACKSPACE) input().pressKey(Key::backspace);
    if (event.repeat) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input().pressKey(Key::back);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input().pressKey(Key::enter);
}

void deliverWindowChange(const SDL_WindowEvent& event, App& app) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return app.setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return app.setInBackground(false);
    }
}

}  // namespace

void deliverEvent(const SDL_Event& event, const Window& window, App& app) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return deliverFinger(event.tfinger, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return deliverButton(event.button, window);
        case SDL_MOUSEMOTION:
            return input().touchMove(Input::kMouse, mouseOnScreen(window, event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return deliverWheel(event.wheel, window);
        case SDL_KEYDOWN: return deliverKey(event.key);
        case SDL_TEXTINPUT: return input().type(event.text.text);
        case SDL_WINDOWEVENT: return deliverWindowChange(event.window, app);
        case SDL_QUIT: return platform().quit();
    }
}

}  // namespace crumple
