#pragma once

#include <string_view>

namespace crumple {

/// The preference that holds the special item whose dialogue is due, from 1 to 6; 0 for none.
constexpr std::string_view kItemKey = "isItem";
/// The preference that holds the picks left in the pick game.
constexpr std::string_view kPicksKey = "numOpen";

}  // namespace crumple
