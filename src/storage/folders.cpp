/*
 * Works out where the game's content lies and where this user's data and cache belong. Content
 * must exist already, or an exception names both places tried; the user folders are only named,
 * not made.
 */
#include "storage/folders.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

namespace crumple {
namespace {

namespace fs = std::filesystem;

fs::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// A relative or unset variable is passed over: with HOME=/home/u, data goes to
// /home/u/.local/share/crumple.
std::string userFolder(const char* variable, const char* underHome) {
    const fs::path chosen = fromEnvironment(variable);
    return (chosen.is_absolute() ? chosen : fromEnvironment("HOME") / underHome) / "crumple";
}

}  // namespace

std::string findContentFolder() {
    std::error_code ignored;
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
    // A program at /usr/bin/crumple looks in /usr/share/crumple/content.
    const fs::path installed = program.parent_path().parent_path() / "share/crumple/content";
    const fs::path inSource = fs::path(kSourceFolder) / "content";
    for (const fs::path& folder : {installed, inSource}) {
        if (fs::is_directory(folder, ignored)) return folder;
    }
    throw std::runtime_error(
        fmt::format("The game's content is in neither {} nor {}.", installed.string(), inSource.string()));
}

std::string defaultDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

std::string defaultCacheFolder() {
    return userFolder("XDG_CACHE_HOME", ".cache");
}

}  // namespace crumple
