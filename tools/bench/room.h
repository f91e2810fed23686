#pragma once

namespace crumple {

class TestPlayer;

/// Connects to the game's own server and opens a room for a match, as a player who hosts one does.
void openRoom(TestPlayer& player);

}  // namespace crumple
