/*
 * Carries out what clients ask for in the lobby and in rooms, and spreads the results. `dispatch`
 * picks the `handle` for a decoded request, and those that need a right check it before they touch
 * the room. `enter` and `leave` keep a client's room pointer and the room's membership in step.
 * Changes to listed rooms gather in `changedRooms_` through `noteChange` until `publishChanges`
 * sends them to the clients watching the lobby.
 */
#include "engine/base/log.h"
#include "server/room_server.h"

namespace crumple {
namespace {

/// Always at least one, so that an empty lobby says so.
std::vector<std::vector<std::uint8_t>> pagesOf(const std::vector<RoomInfo>& rooms) {
    std::vector<std::vector<std::uint8_t>> pages;
    auto first = rooms.begin();
    // If a page held 20, 45 rooms would fill pages of 20, 20 and 5.
    do {
        const auto last = first + std::min<std::ptrdiff_t>(kRoomsPerPage, rooms.end() - first);
        pages.push_back(encode<ToGame>(message::RoomList{{first, last}}));
        first = last;
    } while (first != rooms.end());
    return pages;
}

}  // namespace

void RoomServer::dispatch(Client& client, const ToServer& request) {
    std::visit([&](const auto& body) { handle(client, body); }, request);
}

void RoomServer::handle(Client& client, const message::WatchLobby& request) {
    if (!request.watching) {
        lobby_.erase(client.peer);
        return;
    }
    // `insert` reports false for a client that already watches, so asking twice does not send the
    // list twice.
    if (client.room || !lobby_.insert(client.peer).second) return;
    std::vector<RoomInfo> listed;
    for (const auto& [name, room] : rooms_) {
        if (room.listed()) listed.push_back(room.info());
    }
    for (const auto& page : pagesOf(listed)) {
        sendBytes(client.peer, Channel::messages, page);
        // A short request must not buy a long answer for nothing.
        --client.allowance;
    }
}

void RoomServer::handle(Client& client, const message::CreateRoom& request) {
    if (client.room) return send(client.peer, message::Refused{Refusal::notNow});
    // Builds a room only if the name is free. Map entries do not move, so the `Room*` in each
    // client stays valid while other rooms come and go.
    const auto [entry, made] = rooms_.try_emplace(request.name, request.name, request.maxPlayers);
    if (!made) return send(client.peer, message::Refused{Refusal::nameTaken});
    logDebug("room \"{}\" opened", request.name);
    enter(client, entry->second, request.profile);
}

void RoomServer::handle(Client& client, const message::JoinRoom& request) {
    if (client.room) return send(client.peer, message::Refused{Refusal::notNow});
    const auto entry = rooms_.find(request.name);
    // An unknown name gives a refusal too, so the end iterator is not followed below.
    const auto refusal = entry == rooms_.end() ? Refusal::noSuchRoom : entry->second.refusal();
    if (refusal) return send(client.peer, message::Refused{*refusal});
    enter(client, entry->second, request.profile);
}

void RoomServer::handle(Client& client, const message::SetRoomAccess& request) {
    if (!client.room || !client.room->isMaster(client.actor)) return;
    // Noted before as well as after: when a listed room is hidden, the later call alone could find
    // it unlisted with no pending entry and skip it, and the watchers would not be told.
    noteChange(*client.room);
    client.room->setAccess(request);
    noteChange(*client.room);
}

void RoomServer::handle(Client& client, const message::Echo& request) {
    publishChanges();
    send(client.peer, request);
}

void RoomServer::handle(Client& client, const message::LeaveRoom& request) {
    leave(client);
    send(client.peer, request);
}

void RoomServer::handle(Client& client, message::SetProperties request) {
    if (!client.room || (startsMatch(request.properties) && !client.room->isMaster(client.actor))) return;
    // Overwrites whatever actor the client wrote, so that it cannot speak for another player.
    request.actor = client.actor;
    client.room->setProperties(client.actor, request.properties);
    send(client.peer, request);
    tellOthers(client, request);
}

void RoomServer::handle(Client& client, const message::LoadScene& request) {
    if (!client.room || !client.room->isMaster(client.actor)) return;
    client.room->loadScene(request);
    tellOthers(client, request);
}

void RoomServer::handle(Client& client, const message::Spawn& request) {
    if (client.room && client.room->addObject(client.actor, request)) tellOthers(client, request);
}

void RoomServer::handle(Client& client, message::RemoteCall request) {
    if (!client.room || !client.room->hasObject(request.object)) return;
    if (CallRule::find(request.name)->onlyFromOwner && !client.room->controls(client.actor, request.object)) return;
    request.actor = client.actor;
    tellOthers(client, request);
}

void RoomServer::enter(Client& client, Room& room, const Profile& profile) {
    const message::PlayerEntered& newcomer = room.add(client.peer, profile).player;
    client.room = &room;
    client.actor = newcomer.actor;
    lobby_.erase(client.peer);
    noteChange(room);

    tellOthers(client, newcomer);
    // The newcomer gets every member, itself included, then `Joined`, then the scene ahead of the
    // objects made in it.
    for (const Room::Member& member : room.members()) send(client.peer, member.player);
    send(client.peer, message::Joined{room.info(), client.actor});
    if (room.scene()) send(client.peer, *room.scene());
    for (const message::Spawn& spawn : room.objects()) send(client.peer, spawn);
}

void RoomServer::leave(Client& client) {
    if (!client.room) return;
    // Has to come before the exchange, because `tellOthers` finds the recipients through
    // `client.room`.
    tellOthers(client, message::PlayerLeft{client.actor});
    Room& room = *std::exchange(client.room, nullptr);
    room.remove(client.actor);
    noteChange(room);
    if (!room.members().empty()) return;
    logDebug("room \"{}\" closed", room.info().name);
    rooms_.erase(rooms_.find(room.info().name));
}

void RoomServer::noteChange(const Room& room) {
    if (!room.listed() && !changedRooms_.contains(room.info().name)) return;
    RoomInfo& info = changedRooms_[room.info().name] = room.info();
    // An emptied room may still count as listed, but `leave` is about to erase it.
    info.removedFromList = !room.listed() || room.members().empty();
}

void RoomServer::publishChanges() {
    // Without this, `pagesOf` would make one empty page, and the watchers would get it every
    // round.
    if (changedRooms_.empty()) return;
    std::vector<RoomInfo> changes;
    for (auto& [name, info] : changedRooms_) changes.push_back(std::move(info));
    changedRooms_.clear();
    for (const auto& page : pagesOf(changes)) {
        // `sendBytes` only marks a stalled peer for dropping later, so `lobby_` does not change
        // under this loop.
        for (const Transport::Peer peer : lobby_) sendBytes(peer, Channel::messages, page);
    }
}

}  // namespace crumple
