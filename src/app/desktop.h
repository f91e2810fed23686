#pragma once

#include "app/app_options.h"

namespace crumple {

/// Runs the game in a window, with sound, until the player leaves it.
void playOnDesktop(const AppOptions& options);

}  // namespace crumple
