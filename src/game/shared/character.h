#pragma once

namespace crumple {

constexpr int kCharacterCount = 12;

/// The character that the player has chosen; 0 if the stored choice is not one of them.
int selectedCharacter();

}  // namespace crumple
