#pragma once

#include <string_view>

#include "game/shared/census.h"

namespace crumple {

constexpr std::string_view kCharacterKey = "GetCharacterNumber";

/// How many characters the content has.
int characterCount();
/// The character that the player has chosen; 0 if the stored choice is not one of them.
int selectedCharacter();

}  // namespace crumple
