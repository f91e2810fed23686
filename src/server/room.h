#pragma once

#include <array>
#include <span>

#include "protocol/messages.h"
#include "protocol/transport.h"

namespace crumple {

/// One room as the server keeps it: who is in it, what they have made, and who may do what.
class Room {
public:
    struct Member {
        Transport::Peer peer;
        message::PlayerEntered player;
    };

    Room(std::string name, int maxPlayers) : info_{.name = std::move(name), .maxPlayers = maxPlayers} {}

    const RoomInfo& info() const { return info_; }
    bool listed() const { return info_.open && info_.visible; }
    void setAccess(message::SetRoomAccess access);

    /// By actor, so the master is first.
    const std::vector<Member>& members() const { return members_; }
    /// The members' peers, in the same order: what passing a snapshot on reads, kept apart from the rest.
    std::span<const Transport::Peer> peers() const { return std::span(peers_).first(peerCount_); }
    bool isMaster(int actor) const { return members_.front().player.actor == actor; }
    std::optional<Refusal> refusal() const;
    const Member& add(Transport::Peer peer, Profile profile);
    /// The player's own objects go too; room objects stay.
    void remove(int actor);
    void setProperties(int actor, const Properties& changes);

    const std::optional<message::LoadScene>& scene() const { return scene_; }
    void loadScene(const message::LoadScene& scene);

    const std::vector<message::Spawn>& objects() const { return objects_; }
    /// False if the player may not make it.
    bool addObject(int actor, const message::Spawn& spawn);
    bool hasObject(int object) const { return findObject(object) != nullptr; }
    /// Its owner controls an object, and the master a room object.
    bool controls(int actor, int object) const;

private:
    /// What `controls` needs of an object, for each of `objects_`.
    struct Made {
        int object;
        bool roomOwned;
    };

    /// Each member's own, and the room's.
    static constexpr int kMostObjects = (kLargestRoom + 1) * kMostObjectsPerPlayer;

    const Made* findObject(int object) const;

    // What passing a snapshot on reads, at the start of the room and on one cache line with the first objects: the room
    // is out of the cache by the time its next snapshot comes.
    alignas(64) std::array<Transport::Peer, kLargestRoom> peers_{};
    int peerCount_ = 0;
    int madeCount_ = 0;
    std::array<Made, kMostObjects> made_{};
    RoomInfo info_;
    std::vector<Member> members_;
    int lastActor_ = 0;
    std::optional<message::LoadScene> scene_;
    std::vector<message::Spawn> objects_;
};

}  // namespace crumple
