#pragma once

#include "engine/graphics/window.h"

namespace crumple {

/// A window that nobody sees, drawn by the graphics driver as screenshots are. The driver leaks what it holds, so a
/// test that opens one keeps the leak checker quiet at exit.
Window offscreenWindow(const std::string& title, Vec2 size);

}  // namespace crumple
