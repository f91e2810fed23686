#pragma once

#include <string>

namespace crumple {

/// The content that was installed with this program, or else that of the source tree it was built from.
std::string findContentFolder();

// Where the XDG convention puts this user's files.
std::string defaultDataFolder();
std::string defaultCacheFolder();

/// Defined in a file of its own, so that everything else compiles the same in any checkout.
extern const char* const kSourceFolder;

}  // namespace crumple
