#include "app/display.h"

#include "engine/engine.h"
#include "engine/graphics/screen.h"

namespace crumple {
namespace {

bool driverLoaded = false;

Window openWindow(Window::Kind kind) {
    driverLoaded = true;
    return Window("Crumple", screen().size(), kind);
}

}  // namespace

/// LeakSanitizer asks this at exit. Mesa leaks, and is unloaded by then, so its leaks cannot be told from ours.
extern "C" int __lsan_is_turned_off() {
    return driverLoaded;
}

Display::Display(Engine& engine, Window::Kind kind) : engine_(engine), window_(openWindow(kind)) {}

void Display::show() {
    render();
    window_.present();
}

Bitmap Display::capture() {
    render();
    return window_.read();
}

void Display::render() {
    engine_.draw(list_, window_.density());
    window_.render(list_);
}

}  // namespace crumple
