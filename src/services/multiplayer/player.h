#pragma once

#include <optional>

#include "protocol/match_rules.h"

namespace crumple {

/// Someone in the room. The nickname is bounded, valid UTF-8, and theirs to choose: show it without markup.
struct Player {
    int actor = 0;    ///< From 1, in order of arrival; 0 outside a room.
    int number = -1;  ///< The lowest that was free when the player came in, from 0; -1 outside a room.
    std::string nickname;
    Properties properties;  ///< Each already checked for its type and range.
    bool isLocal = false;

    /// Nothing if the player has not published it.
    template <class T>
    std::optional<T> get(std::string_view key) const {
        const auto found = properties.find(key);
        return found == properties.end() ? std::nullopt : std::optional(std::get<T>(found->second));
    }
    /// Whether a flag is there and true.
    bool is(std::string_view key) const { return get<bool>(key).value_or(false); }
    int score() const { return get<int>(property::kScore).value_or(0); }
};

}  // namespace crumple
