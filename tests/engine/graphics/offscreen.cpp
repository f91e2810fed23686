#include "engine/graphics/offscreen.h"

namespace crumple {
namespace {

bool drawnOnScreen = false;

}  // namespace

Window offscreenWindow(const std::string& title, Vec2 size) {
    drawnOnScreen = true;
    return Window(title, size, Window::Kind::offscreen);
}

}  // namespace crumple

/// LeakSanitizer asks this at exit. The graphics driver leaks, and is unloaded by then.
extern "C" int __lsan_is_turned_off() {
    return crumple::drawnOnScreen;
}
