#pragma once

#include <cstddef>

#include "engine/base/names.h"

namespace crumple {

// In characters.
constexpr std::size_t kLongestNickname = 10;
/// Leaves room for a nickname and "'S ROOM".
constexpr std::size_t kLongestRoomName = 17;
constexpr std::size_t kLongestStatus = 32;
constexpr std::size_t kLongestContentName = 64;

}  // namespace crumple
