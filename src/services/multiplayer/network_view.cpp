/*
 * Decides who controls a networked object and runs named calls on its copies: callAll sends a call
 * and then runs it here, while receive runs an incoming one only if its rule allows the sender and
 * the local player's state.
 */
#include "services/multiplayer/network_view.h"

#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "services/multiplayer/multiplayer.h"

namespace crumple {

CRUMPLE_COMPONENT(NetworkView);

bool NetworkView::isMine() const {
    return roomOwned_ ? multiplayer().isMaster() : madeHere_;
}

const Player* NetworkView::owner() const {
    if (roomOwned_) return nullptr;
    return madeHere_ ? &multiplayer().localPlayer() : multiplayer().findPlayer(creatorOf(id_));
}

void NetworkView::callAll(std::string_view name) {
    ensure(CallRule::find(name) != nullptr, "the remote call is not listed in match_rules.cpp");
    multiplayer().send(message::RemoteCall{id_, std::string(name)});
    object().send(name);
}

void NetworkView::receive(const message::RemoteCall& call) {
    const CallRule& rule = *CallRule::find(call.name);
    // The list is sorted by actor number, so its front is the master, who controls room objects.
    const int controller = roomOwned_ ? multiplayer().players().front().actor : creatorOf(id_);
    if (rule.onlyFromOwner && call.actor != controller) return;
    if (rule.onlyAfterOwnRest && !multiplayer().localPlayer().is(property::kEnded)) return;
    object().send(call.name);
}

}  // namespace crumple
