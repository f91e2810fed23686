#pragma once

#include <string_view>

namespace crumple {

constexpr int kCharacterCount = 12;
constexpr std::string_view kCharacterKey = "GetCharacterNumber";

/// The character that the player has chosen; 0 if the stored choice is not one of them.
int selectedCharacter();

}  // namespace crumple
