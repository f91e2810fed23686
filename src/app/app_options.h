#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace crumple {

/// What differs from one run of the game to another.
struct AppOptions {
    std::string dataFolder;
    std::string cacheFolder;
    std::vector<std::string> settings;  ///< Each KEY=VALUE.
    /// A folder of content whose files add to the game's or take the place of those with the same path.
    std::string contentOverlay;
    std::uint64_t seed = 1;
    /// The window's, at first the engine's own.
    int width = static_cast<int>(Engine::Options{}.screenSize.x);
    int height = static_cast<int>(Engine::Options{}.screenSize.y);
    /// For a test: an embedded server of its own on free ports, and no notification is ever shown.
    bool isolated = false;
    /// Frames do not take real time, so they wait for the network, and the date moves with them from a fixed one.
    bool virtualClock = false;
};

/// An option makes no sense.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace crumple
