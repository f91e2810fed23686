#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/current.h"
#include "engine/base/signal.h"

namespace crumple {

/// What the game can ask of the program that it runs in.
class Platform : public Current<Platform> {
public:
    Platform(std::string dataFolder, std::string cacheFolder)
        : dataFolder_(std::move(dataFolder)), cacheFolder_(std::move(cacheFolder)) {}

    static std::string_view version();
    /// For what the player would miss.
    const std::string& dataFolder() const { return dataFolder_; }
    /// For what may be thrown away. Whoever writes there makes the folder.
    const std::string& cacheFolder() const { return cacheFolder_; }

    /// Ends the run after this frame.
    void quit() { quitWanted_ = true; }
    /// Whether `quit` has been called since this was last asked.
    bool takeQuitRequest() { return std::exchange(quitWanted_, false); }

    // The game calls these; the window carries them out, and a test listens to them.
    Signal<const std::string&> openUrl;
    Signal<const std::string&> copyToClipboard;

private:
    std::string dataFolder_;
    std::string cacheFolder_;
    bool quitWanted_ = false;
};

inline Platform& platform() {
    return Platform::current();
}

}  // namespace crumple
