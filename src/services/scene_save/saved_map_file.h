#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

namespace crumple {

/// A saved scene: one file in the data folder's maps/. The file is named by the bytes of the map's name in hexadecimal,
/// so no name can lead out of the folder.
struct SavedMapFile {
    static constexpr std::size_t kLongestName = 10;

    struct Piece {
        std::string source;  ///< Its template.
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        std::map<std::string, Vec2> fields;  ///< By "Class.field".
    };
    struct Statistics {
        std::chrono::sys_seconds created;
        std::chrono::seconds totalTime{0};
        int loads = 0;
        std::string screenshotPng;

        std::optional<Bitmap> screenshot() const;
    };

    /// What a map may hold, from the content: the editor makes no more, and the reader refuses a file that holds more.
    struct Limits {
        int pieces = 0;
        Bounds area;  ///< Where a piece may lie.
        float largestField = 0;
        float largestScale = 0;
        int loads = 0;
    };
    static const Limits& limits();

    /// The sound ones, by name. Any other is logged and left where it is; what a failed write left is cleared.
    static std::vector<SavedMapFile> list();
    static std::optional<SavedMapFile> find(const std::string& name);
    /// `wanted` if no file has it, else the first free name like it.
    static std::string freeName(const std::string& wanted);

    /// What tells this map from any other, one made again under its name included, for what is kept about it
    /// elsewhere.
    std::string identity() const {
        return identity(statistics ? statistics->created : std::chrono::sys_seconds{}, name);
    }
    static std::string identity(std::chrono::sys_seconds created, std::string_view name);

    /// Replaces the file as a whole or not at all. False, and logged, if it could not.
    [[nodiscard]] bool write() const;
    void remove() const;

    std::string name;
    std::string scene;
    std::vector<Piece> pieces;
    std::optional<Statistics> statistics;
    std::chrono::sys_seconds modified;
};

}  // namespace crumple
