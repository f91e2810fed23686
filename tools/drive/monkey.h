#pragma once

namespace crumple {

class TestPlayer;

/// Taps, holds, drags and presses the back key at random for that long, and never lets the game quit. Throws
/// `PlayError` if the game stays with nothing to tap, or lets the player spend more than they have.
void monkeyAround(TestPlayer& player, float seconds);

}  // namespace crumple
