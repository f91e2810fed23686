#pragma once

#include "game/shared/numbers.h"
#include "services/preferences/preferences.h"

namespace crumple {

// The preferences that hold the decorator's choices.
constexpr std::string_view kShapeChoice = "GetShapeDeco";
constexpr std::string_view kBackgroundChoice = "GetBGColor";
constexpr std::string_view kPlatformChoice = "GetPlatformColor";
constexpr std::string_view kMusicChoice = "MusicStyle";

/// The entry of a list that the player has chosen under that key.
template <class List>
const auto& chosenFrom(const List& list, std::string_view choice) {
    return list[indexWithin(list, preferences().getInt(choice))];
}

}  // namespace crumple
