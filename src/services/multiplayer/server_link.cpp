/*
 * Takes one connection from a name lookup on its own thread, through connecting, to the traffic
 * after the server's Welcome. Each poll moves it along these stages and hands decoded messages to
 * the listener; settle repeats that until no answer is pending. Sends before the Welcome are
 * dropped, and once end_ is set nothing more is sent or taken in.
 */
#include "services/multiplayer/server_link.h"

#include <thread>

namespace crumple {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// One limit, counted from construction, for the lookup, connecting and the Welcome together.
constexpr auto kConnectTime = 5s;
constexpr auto kSettleStep = 1ms;
constexpr int kMostEventsInAFrame = 2000;

}  // namespace

ServerLink::ServerLink(const ServerAddress& server) : port_(server.port), connectBy_(Clock::now() + kConnectTime) {
    // Detached, because a lookup cannot be cancelled and giving up on one must not wait for it.
    std::packaged_task lookup([host = server.host] { return Transport::resolve(host); });
    // Unlike one from std::async, this future does not block when destroyed, so the link can go
    // while the thread is still looking up.
    lookup_ = lookup.get_future();
    std::thread(std::move(lookup)).detach();
}

ServerLink::~ServerLink() {
    if (transport_) transport_->disconnectNow(0, DisconnectCause::requested);
}

void ServerLink::send(ToServer message) {
    if (!welcomed_ || end_) return;
    transport_->send(0, Channel::messages, encode(std::move(message)));
    transport_->flush();
    unanswered_ = true;
}

void ServerLink::send(const Snapshot& snapshot) {
    if (!welcomed_ || end_) return;
    transport_->send(0, Channel::snapshots, snapshot.bytes());
    transport_->flush();
}

void ServerLink::poll(const Listener& listener) {
    finishLookup();
    for (int handled = 0; transport_ && !end_ && handled < kMostEventsInAFrame; ++handled) {
        const auto event = transport_->poll();
        if (!event) break;
        receive(*event, listener);
    }
    if (!welcomed_ && !end_ && Clock::now() > connectBy_) end_ = DisconnectCause::unreachable;
}

void ServerLink::settle(const Listener& listener) {
    // The returning Echo counts as the answer to everything sent before it: send sets unanswered_
    // and receive clears it.
    if (unanswered_) send(message::Echo{});
    for (poll(listener); !end_ && (!welcomed_ || unanswered_); poll(listener)) {
        if (transport_) {
            transport_->wait(kSettleStep);
        } else {
            // No transport and no end means that the lookup is still running, so the future is
            // valid here.
            lookup_.wait_for(kSettleStep);
        }
    }
}

void ServerLink::finishLookup() {
    if (!lookup_.valid() || lookup_.wait_for(0s) != std::future_status::ready) return;
    if (const auto address = lookup_.get()) transport_ = Transport::connect(*address, port_);
    // Covers a lookup without a result as well as a connection that could not be started.
    if (!transport_) end_ = DisconnectCause::unreachable;
}

void ServerLink::receive(const Transport::Event& event, const Listener& listener) {
    if (event.kind == Transport::Event::Kind::connected) return;
    if (event.kind == Transport::Event::Kind::disconnected) {
        // Only a reason within the range below is passed on; any other becomes lost after the
        // Welcome and unreachable before it.
        const auto cause = static_cast<DisconnectCause>(event.data);
        const bool explained = cause >= DisconnectCause::wrongVersion && cause <= DisconnectCause::serverStopped;
        end_ = explained ? cause : welcomed_ ? DisconnectCause::lost : DisconnectCause::unreachable;
    } else if (event.channel == Channel::snapshots) {
        // The server has not read it, so a bad one is the other player's doing and no reason to hang up.
        if (const auto snapshot = Snapshot::parse(event.bytes)) listener.snapshot(*snapshot);
    } else if (auto message = decode<ToGame>(event.bytes)) {
        welcomed_ |= std::holds_alternative<message::Welcome>(*message);
        unanswered_ &= !std::holds_alternative<message::Echo>(*message);
        listener.message(std::move(*message));
    } else {
        end_ = DisconnectCause::misbehaved;
    }
}

}  // namespace crumple
