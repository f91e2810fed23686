/*
 * Keeps the members and objects of one room and decides who may add or control what. `peers_`
 * mirrors `members_` and `made_` mirrors `objects_`, each pair in the same order, so a change to
 * one has to reach the other. Rights rest on the actor number, which is not reused within a room
 * and is part of an object's id.
 */
#include "server/room.h"

#include <algorithm>

namespace crumple {

void Room::setAccess(message::SetRoomAccess access) {
    info_.open = access.open;
    info_.visible = access.visible;
}

std::optional<Refusal> Room::refusal() const {
    // One actor above `kLastActor` would no longer fit an object id, a signed int, once shifted by
    // 16 bits.
    if (!info_.open || lastActor_ == kLastActor) return Refusal::roomClosed;
    if (info_.playerCount == info_.maxPlayers || members_.size() == peers_.size()) return Refusal::roomFull;
    return std::nullopt;
}

// Needs a free slot in `peers_`, which `refusal` checks for. The returned reference holds until
// the members next change.
const Room::Member& Room::add(Transport::Peer peer, Profile profile) {
    int number = 0;
    // Finds the lowest number not in use: with 0, 1 and 3 taken, the newcomer gets 2.
    while (std::ranges::any_of(members_, [&](const Member& member) { return member.player.number == number; }))
        ++number;
    // Having started a match elsewhere starts none here.
    profile.properties.erase(property::kStart);
    ++info_.playerCount;
    peers_[peerCount_++] = peer;
    return members_.emplace_back(Member{peer, {++lastActor_, number, std::move(profile)}});
}

void Room::remove(int actor) {
    const auto member = std::ranges::find(members_, actor, [](const Member& member) { return member.player.actor; });
    if (member != members_.end()) {
        std::shift_left(peers_.begin() + (member - members_.begin()), peers_.end(), 1);
        --peerCount_;
        members_.erase(member);
    }
    // Generic because it is applied to both the `Spawn` and the `Made` of an object.
    const auto gone = [&](const auto& made) { return !made.roomOwned && creatorOf(made.object) == actor; };
    std::erase_if(objects_, gone);
    madeCount_ = static_cast<int>(std::remove_if(made_.begin(), made_.begin() + madeCount_, gone) - made_.begin());
    --info_.playerCount;
}

void Room::setProperties(int actor, const Properties& changes) {
    for (Member& member : members_) {
        if (member.player.actor != actor) continue;
        for (const auto& [key, value] : changes) member.player.profile.properties[key] = value;
    }
}

void Room::loadScene(const message::LoadScene& scene) {
    scene_ = scene;
    objects_.clear();
    madeCount_ = 0;
}

bool Room::addObject(int actor, const message::Spawn& spawn) {
    // Room objects outlive their makers, so they share one allowance.
    const auto alike = std::ranges::count_if(objects_, [&](const message::Spawn& other) {
        return other.roomOwned == spawn.roomOwned && (other.roomOwned || creatorOf(other.object) == actor);
    });
    if (creatorOf(spawn.object) != actor || hasObject(spawn.object) || alike >= kMostObjectsPerPlayer ||
        (spawn.roomOwned && !isMaster(actor)) || madeCount_ == kMostObjects) {
        return false;
    }
    objects_.push_back(spawn);
    made_[madeCount_++] = {spawn.object, spawn.roomOwned};
    return true;
}

bool Room::controls(int actor, int object) const {
    const Made* made = findObject(object);
    // Object 196613 is 3 << 16 | 5, so actor 3 controls it, unless it is a room object.
    return made && (made->roomOwned ? isMaster(actor) : creatorOf(object) == actor);
}

const Room::Made* Room::findObject(int object) const {
    const auto made = std::span(made_).first(madeCount_);
    const auto found = std::ranges::find(made, object, &Made::object);
    return found == made.end() ? nullptr : &*found;
}

}  // namespace crumple
