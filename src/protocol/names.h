#pragma once

#include <string>
#include <string_view>

namespace crumple {

// In characters.
constexpr std::size_t kLongestNickname = 10;
/// Leaves room for a nickname and "'S ROOM".
constexpr std::size_t kLongestRoomName = 17;
constexpr std::size_t kLongestStatus = 32;
constexpr std::size_t kLongestContentName = 64;

/// The first `longest` characters of a text, without control characters and whatever is not valid UTF-8.
std::string cleanName(std::string_view text, std::size_t longest);

inline bool isCleanName(std::string_view text, std::size_t longest) {
    return cleanName(text, longest) == text;
}

}  // namespace crumple
