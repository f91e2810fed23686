#pragma once

namespace crumple {

/// Loads the scene in which every run begins.
void launchGame();

}  // namespace crumple
