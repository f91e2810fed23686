#pragma once

#include <cstddef>

namespace crumple::sqliteMemory {

/// How SQLite's memory has been found so far.
struct Use {
    std::size_t carvedBytes = 0;  ///< Cut from the memory set aside at start, never given back to the system.
    std::size_t libraryBlocks =
        0;  ///< Asked of the C library: blocks too large for a size class, or past the set-aside.

    bool operator==(const Use&) const = default;
};

/// Hands SQLite memory of the game's own before it starts: blocks of a few sizes, cut from memory set aside at start
/// and kept by size when SQLite frees them, so that a store that commits the same kind of change again and again asks
/// the system for nothing. False if SQLite had started already, and then uses the C library as before.
bool install();

Use use();

}  // namespace crumple::sqliteMemory
