/*
 * Connects under a fixed nickname and then creates a room, letting the player run after each
 * request until it has taken effect.
 */
#include "bench/room.h"

#include "drive/test_player.h"
#include "game/pvp/match_state.h"
#include "services/multiplayer/multiplayer.h"

namespace crumple {

void openRoom(TestPlayer& player) {
    multiplayer().setNickname("Bench");
    multiplayer().connect();
    // The room is asked for only once the connection stands; a wait that fails throws instead of
    // going on.
    if (!player.runUntil([] { return multiplayer().isConnected(); })) throw PlayError("no server answered");
    multiplayer().createRoom("bench", kPlayersInMatch);
    if (!player.runUntil([] { return multiplayer().inRoom(); })) throw PlayError("no room was opened");
}

}  // namespace crumple
