#pragma once

#include "engine/scene/component.h"

namespace crumple {

struct Player;
namespace message {
struct RemoteCall;
}

/// Sits on the root of a networked object and tells, from `onCreated` on, whose copy this is. The parts below reach it
/// with `object().findInParents<NetworkView>()`.
class NetworkView final : public Component {
public:
    int id() const { return id_; }
    bool isRoomObject() const { return roomOwned_; }
    /// The local player made it or, for a room object, is the master.
    bool isMine() const;
    /// Null for a room object, and once the owner is no longer in the room.
    const Player* owner() const;

    /// Runs the action of that name on the components of this object: here at once, then on every other copy. The calls
    /// that exist, who may make them and when one is accepted are listed in protocol/match_rules.cpp.
    void callAll(std::string_view name);

private:
    friend class Multiplayer;

    void receive(const message::RemoteCall& call);

    int id_ = 0;
    bool roomOwned_ = false;
    bool madeHere_ = true;
};

}  // namespace crumple
