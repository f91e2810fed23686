/*
 * Puts the reason why a connection ended into words, for a log line or a message.
 */
#include "protocol/wire.h"

namespace crumple {

const char* describe(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::requested: return "the player left";
        case DisconnectCause::unreachable: return "the server cannot be reached";
        case DisconnectCause::wrongVersion: return "the game and the server are different versions";
        case DisconnectCause::misbehaved: return "a message was malformed, or there were too many";
        case DisconnectCause::serverStopped: return "the server stopped";
        case DisconnectCause::lost: break;
    }
    // Also reached by a number that names no cause, which the enum's fixed underlying type can
    // hold.
    return "the connection was lost";
}

}  // namespace crumple
