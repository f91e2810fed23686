/*
 * Runs the room server and its transport over real loopback sockets and checks what reaches whom.
 * Stranger is a client that can send any bytes; it knows the server has caught up when an echo
 * comes back. The server tests start from a room with a master and one guest, and count what each
 * has heard. The transport tests drive both ends by hand, repeating a step until a condition
 * holds, and one of them puts a forwarder between client and relay to repeat datagrams. The last
 * test checks the memory blocks given to ENet.
 */
#include "server/room_server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "protocol/enet_memory.h"
#include "protocol/snapshot.h"
#include "support/eventually.h"

namespace crumple {
namespace {

using namespace message;

/// A client that sends whatever it likes.
class Stranger {
public:
    // Returns once the server has either welcomed the client or dropped it. A client with the
    // wrong version is never welcomed, so without the second condition it would wait in vain.
    explicit Stranger(const RoomServer& server, std::uint32_t version = kProtocolVersion)
        : transport_(Transport::connect(*Transport::resolve(kLoopback), server.port(), version)) {
        EXPECT_TRUE(eventually([&] { poll(); }, [&] { return count<Welcome>() > 0 || cause_; }));
    }

    void send(ToServer message) { sendBytes(Channel::messages, encode(std::move(message))); }
    // Peer 0 is the server, the only peer a client has.
    void sendBytes(Channel channel, Bytes bytes) { transport_->send(0, channel, bytes); }
    /// Sends what was sent since the last, as the game does after each message and snapshot.
    void flush() { transport_->flush(); }
    /// Returns once the server has dealt with everything sent so far.
    void settle() {
        // Counted before the request goes out, so that an echo heard earlier cannot end the wait.
        // A client that has been dropped gets no echo, and the cause ends its wait instead.
        const int before = count<Echo>();
        send(Echo{});
        EXPECT_TRUE(eventually([&] { poll(); }, [&] { return count<Echo>() > before || cause_; }));
    }
    // Settles first, because a disconnection is noticed only while polling.
    std::optional<DisconnectCause> cause() {
        settle();
        return cause_;
    }

    template <class T>
    int count() const {
        // Counts over the whole life of the client, as what was heard is never cleared. A guest
        // that joins twice therefore has two Joined.
        return std::ranges::count_if(heard_, [](const ToGame& message) { return std::holds_alternative<T>(message); });
    }
    // The object of each snapshot heard, in the order of arrival.
    std::vector<int> snapshotsOf;

private:
    void poll() {
        while (const auto event = transport_->poll()) {
            // The number that comes with the disconnection is the server's reason.
            if (event->kind == Transport::Event::Kind::disconnected) cause_ = DisconnectCause{event->data};
            if (event->kind != Transport::Event::Kind::received) continue;
            if (event->channel == Channel::snapshots) {
                // value() throws if the object cannot be read, so a malformed snapshot from the
                // server fails the test instead of being passed over. The messages below are
                // treated the same way.
                snapshotsOf.push_back(Snapshot::objectOf(event->bytes).value());
            } else {
                heard_.push_back(decode<ToGame>(event->bytes).value());
            }
        }
    }

    std::unique_ptr<Transport> transport_;
    std::vector<ToGame> heard_;
    std::optional<DisconnectCause> cause_;
};

class RoomServerTest : public testing::Test {
protected:
    // The master settles before the guest asks to join, so the room and both of its objects are
    // there by then. The tests rely on the numbers this order gives: the master is actor 1 and the
    // guest actor 2, as their object ids show.
    RoomServerTest() {
        master.send(CreateRoom{{}, "room", 2});
        master.send(Spawn{objectId(1, 1), "doll"});
        master.send(Spawn{objectId(1, 2), "map", {}, true});
        master.settle();
        guest.send(JoinRoom{{}, "room"});
        guest.settle();
    }

    // Declared before the clients, so it is running when they connect in their constructors, and
    // it outlives them.
    RoomServer server{{.messagesPerSecond = 20}};
    Stranger master{server};
    Stranger guest{server};
};

TEST_F(RoomServerTest, AGuestCannotActForTheMasterOrItsObjects) {
    guest.send(SetProperties{{{property::kStart, true}}, 1});
    guest.send(LoadScene{"match"});
    guest.send(Spawn{objectId(2, 1), "map", {}, true});
    guest.send(Spawn{objectId(1, 3), "doll"});
    guest.send(RemoteCall{objectId(1, 1), "SetKineMatic", 1});
    // The one request here that the guest may make. That it gets through shows the others were
    // refused one by one, with the guest still being served.
    guest.send(Spawn{objectId(2, 2), "doll"});
    guest.send(SetRoomAccess{false, false});
    // The snapshots travel on another channel than the messages, so the server must have dealt
    // with the guest's own Spawn before they are sent.
    guest.settle();
    for (const int object : {objectId(1, 1), objectId(1, 2), objectId(2, 2)}) {
        guest.sendBytes(Channel::snapshots, Snapshot{.object = object, .bodyCount = 1}.bytes());
    }
    guest.settle();

    master.settle();
    EXPECT_EQ(master.count<SetProperties>() + master.count<LoadScene>() + master.count<RemoteCall>(), 0);
    // Just the guest's own doll. A forged Spawn passed on, or the master's own two sent back to
    // it, would raise the count.
    EXPECT_EQ(master.count<Spawn>(), 1);
    EXPECT_THAT(master.snapshotsOf, testing::ElementsAre(objectId(2, 2)));

    // Leaving and joining again puts the refused SetRoomAccess to the test: had it closed the
    // room, there would be no second Joined.
    guest.send(LeaveRoom{});
    guest.send(JoinRoom{{}, "room"});
    guest.settle();
    EXPECT_EQ(guest.count<Joined>(), 2) << "the room is still open";
}

TEST_F(RoomServerTest, EachSnapshotOfANewObjectReachesTheOthersInTheOrderSent) {
    // Each in a datagram of its own, close behind the message that makes its object.
    std::vector<int> sent;
    // Serials 1 and 2 belong to the doll and the map from the fixture.
    for (std::uint16_t serial = 3; serial < 8; ++serial) {
        master.send(Spawn{objectId(1, serial), "crate"});
        master.flush();
        master.sendBytes(Channel::snapshots, Snapshot{.object = objectId(1, serial), .bodyCount = 1}.bytes());
        master.flush();
        sent.push_back(objectId(1, serial));
    }
    // The master goes first, so that the server has handled everything it sent. The guest then
    // reads what was passed on to it, up to its own echo.
    master.settle();
    guest.settle();
    EXPECT_EQ(guest.snapshotsOf, sent);
}

TEST_F(RoomServerTest, ABadClientIsDroppedWithAReasonAndTheRoomsGoOn) {
    EXPECT_EQ(Stranger(server, kProtocolVersion + 1).cause(), DisconnectCause::wrongVersion);

    for (const Channel channel : {Channel::messages, Channel::snapshots}) {
        // One size is too short to be a whole message or snapshot, the other a byte over the
        // largest allowed. Every pairing with a channel needs a new client, as the one before has
        // been dropped.
        for (const std::size_t size : {std::size_t{3}, kLargestMessage + 1}) {
            Stranger malformed(server);
            malformed.sendBytes(channel, std::vector<std::uint8_t>(size, 0x91));
            EXPECT_EQ(malformed.cause(), DisconnectCause::misbehaved);
        }
    }

    Stranger flooding(server);
    // Far beyond the 20 messages a second that the fixture allows.
    for (int i = 0; i < 1000; ++i) flooding.send(WatchLobby{false});
    EXPECT_EQ(flooding.cause(), DisconnectCause::misbehaved);

    // Six clients have been dropped by now, and the room must still carry a call from guest to
    // master. Each cause() settles its client, so the call has arrived by the time it is counted.
    guest.send(RemoteCall{objectId(1, 1), "FinishResult"});
    EXPECT_FALSE(guest.cause());
    EXPECT_FALSE(master.cause());
    EXPECT_EQ(master.count<RemoteCall>(), 1);
}

TEST(Room, PassesSnapshotsOnToTheMembersThatAreLeftAndThoseWhoCome) {
    Room room("room", 4);
    for (const Transport::Peer peer : {5, 6, 7}) room.add(peer, {});
    // Members are removed by actor and not by place, since places shift: 5, 6, 7 becomes 5, 7,
    // then 5, 7, 8 once a peer is added, and removing the first leaves 7, 8. The list of peers has
    // to follow each of these steps.
    room.remove(room.members()[1].player.actor);
    EXPECT_THAT(room.peers(), testing::ElementsAre(5, 7));
    room.add(8, {});
    room.remove(room.members()[0].player.actor);
    EXPECT_THAT(room.peers(), testing::ElementsAre(7, 8));
}

TEST(Transport, NeverPutsFragmentsTogether) {
    // Port 0 lets the system choose a free one, which port() then tells.
    const auto server = Transport::listen(*Transport::resolve(kLoopback), 0, 1, 1);
    const auto client = Transport::connect(*Transport::resolve(kLoopback), server->port());
    std::vector<std::size_t> sizes;
    bool connected = false;
    const auto step = [&] {
        while (client->poll()) connected = true;
        while (const auto event = server->poll()) {
            if (event->kind == Transport::Event::Kind::received) sizes.push_back(event->bytes.size());
        }
    };
    ASSERT_TRUE(eventually(step, [&] { return connected; }));
    // More than ENet puts into one datagram, so it leaves in fragments.
    client->send(0, Channel::snapshots, std::vector<std::uint8_t>(3000));
    client->flush();
    // Sent after the fragments and small enough to arrive whole, so it marks the point by which
    // they have had their chance. The list must then hold 10 and nothing else.
    client->send(0, Channel::messages, std::vector<std::uint8_t>(10));
    ASSERT_TRUE(eventually(step, [&] { return !sizes.empty(); }));
    EXPECT_THAT(sizes, testing::ElementsAre(10));
}

TEST(Transport, PassesOnWhatItReceivesWholeToEveryPeerAndFreesItOnceSent) {
    const auto relay = Transport::listen(*Transport::resolve(kLoopback), 0, 3, 3);
    std::vector<std::unique_ptr<Transport>> players;
    for (int i = 0; i < 3; ++i) players.push_back(Transport::connect(*Transport::resolve(kLoopback), relay->port()));
    std::vector<Transport::Peer> peers;
    std::vector<std::vector<std::uint8_t>> heard[3];
    const auto step = [&] {
        for (int i = 0; i < 3; ++i) {
            while (const auto event = players[i]->poll()) {
                if (event->kind == Transport::Event::Kind::received)
                    heard[i].emplace_back(event->bytes.begin(), event->bytes.end());
            }
        }
        // What the first player sends goes to both others: the first send passes the packet on, the second copies it.
        while (const auto event = relay->poll()) {
            if (event->kind == Transport::Event::Kind::connected) peers.push_back(event->peer);
            if (event->kind != Transport::Event::Kind::received) continue;
            for (const Transport::Peer peer : peers) {
                // Peers are listed as they connect, which need not be the order of the players, so
                // the sender is told by its peer and not by an index.
                if (peer != event->peer) relay->send(peer, event->channel, event->bytes);
            }
        }
        relay->flush();
    };
    ASSERT_TRUE(eventually(step, [&] { return peers.size() == 3; }));

    std::vector<std::uint8_t> snapshot(400);
    // 7 has no factor in common with 256, so the pattern repeats only after 256 bytes and a
    // shifted or overwritten copy shows. Index 37, for example, gives 259, which is stored as 3.
    for (std::size_t i = 0; i < snapshot.size(); ++i) snapshot[i] = static_cast<std::uint8_t>(i * 7);
    const std::vector<std::uint8_t> message(10, 1);
    for (int i = 0; i < 3; ++i) {
        players[0]->send(0, Channel::snapshots, snapshot);
        players[0]->send(0, Channel::messages, message);
        players[0]->flush();
    }
    // Three rounds of one snapshot and one message make six for each of the two receivers.
    ASSERT_TRUE(eventually(step, [&] { return heard[1].size() == 6 && heard[2].size() == 6; }));
    for (int i : {1, 2}) {
        // Counted by content and not by place, because the two channels need not arrive in one
        // common order.
        EXPECT_EQ(std::ranges::count(heard[i], snapshot), 3);
        EXPECT_EQ(std::ranges::count(heard[i], message), 3);
    }
    EXPECT_TRUE(heard[0].empty());
    // The step goes on running here, since the backlog can only shrink while the relay and the
    // players are serviced.
    EXPECT_TRUE(eventually(step, [&] {
        return std::ranges::all_of(peers, [&](Transport::Peer peer) { return relay->backlog(peer) == 0; });
    }));
}

TEST(Transport, WhatARoundSendsLeavesAtItsFlushForPeersFarApart) {
    constexpr int kPlayers = 12;
    constexpr int kSlots = 64;  // Few of them busy, as on a server that is mostly idle.
    const auto relay = Transport::listen(*Transport::resolve(kLoopback), 0, kSlots, kSlots);
    std::vector<std::unique_ptr<Transport>> players;
    for (int i = 0; i < kPlayers; ++i)
        players.push_back(Transport::connect(*Transport::resolve(kLoopback), relay->port()));
    // The peers' numbers need not follow the players', so both maps are filled from the one byte
    // that each player sends on connecting.
    std::map<int, Transport::Peer> peerOf;
    std::map<Transport::Peer, int> playerOf;
    std::vector<std::vector<std::uint8_t>> heard[kPlayers];
    int relayed = 0;
    const auto hear = [&] {
        for (int i = 0; i < kPlayers; ++i) {
            while (const auto event = players[i]->poll()) {
                if (event->kind == Transport::Event::Kind::connected) {
                    players[i]->send(0, Channel::messages, std::vector<std::uint8_t>{static_cast<std::uint8_t>(i)});
                    players[i]->flush();
                } else if (event->kind == Transport::Event::Kind::received) {
                    heard[i].emplace_back(event->bytes.begin(), event->bytes.end());
                }
            }
        }
    };
    // A snapshot goes five players on, so that senders and receivers lie apart among the slots.
    const auto round = [&] {
        while (const auto event = relay->poll()) {
            if (event->kind != Transport::Event::Kind::received) continue;
            if (event->channel == Channel::messages) {
                peerOf[event->bytes[0]] = event->peer;
                playerOf[event->peer] = event->bytes[0];
                continue;
            }
            // Player 6 sends to 11, and player 11 to (11 + 5) % 12 = 4. at() throws for a player
            // not yet known, which is why no snapshot is sent before all twelve have reported.
            relay->send(peerOf.at((playerOf.at(event->peer) + 5) % kPlayers), event->channel, event->bytes);
            ++relayed;
        }
        relay->flush();
    };
    ASSERT_TRUE(eventually(
        [&] {
            hear();
            round();
        },
        [&] { return peerOf.size() == kPlayers; }));

    // Their receivers are 5, 6, 11 and 4, so players 6 and 11 both send and receive.
    const std::vector<int> senders{0, 1, 6, 11};
    for (const int sender : senders) {
        for (std::uint8_t copy = 0; copy < 2; ++copy) {
            players[sender]->send(0, Channel::snapshots,
                                  std::vector<std::uint8_t>{static_cast<std::uint8_t>(sender), copy});
        }
        players[sender]->flush();
    }
    // Four senders with two snapshots each make eight. Only the relay runs in this wait; the
    // players read nothing until it is done.
    ASSERT_TRUE(eventually(round, [&] { return relayed == 2 * std::ssize(senders); }));
    // The relay is not serviced again: whatever its last round sent has to be out already.
    ASSERT_TRUE(eventually(hear, [&] {
        return std::ranges::all_of(senders, [&](int sender) { return heard[(sender + 5) % kPlayers].size() == 2; });
    }));
    for (const int sender : senders) {
        // The second to arrive must be copy 1 from the right sender, so the two have kept their
        // order.
        EXPECT_EQ(heard[(sender + 5) % kPlayers][1], (std::vector<std::uint8_t>{static_cast<std::uint8_t>(sender), 1}));
    }
}

/// Stands between one client and a server on loopback, passing on what each sends, and can send again what the client
/// sent, from where the client's datagrams come from, or from elsewhere.
class Tap {
public:
    explicit Tap(std::uint16_t serverPort) : server_(loopback(serverPort)) {
        // Binds to port 0, so the system picks a free port, and getsockname() then tells which.
        // The socket itself already exists by now, opened by its member initialiser.
        sockaddr_in own = loopback(0);
        socklen_t size = sizeof own;
        bind(socket_, generic(own), size);
        getsockname(socket_, generic(own), &size);
        port_ = ntohs(own.sin_port);
    }
    ~Tap() {
        close(socket_);
        close(stranger_);
    }

    std::uint16_t port() const { return port_; }
    /// Passes on whatever is waiting, and keeps each datagram of the client's that is this long.
    void pass(std::size_t keptSize) {
        std::vector<std::uint8_t> bytes(4096);
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        for (ssize_t size = 0;
             (size = recvfrom(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT, generic(from), &fromSize)) > 0;) {
            // Everything here is on loopback, so the port alone tells the server from the client.
            const bool fromServer = from.sin_port == server_.sin_port;
            // The client's address is learned from its own datagrams. It has to send first, as a
            // server's datagram would have nowhere to go before that.
            if (!fromServer) client_ = from;
            if (!fromServer && static_cast<std::size_t>(size) == keptSize)
                kept.emplace_back(bytes.begin(), bytes.begin() + size);
            sendto(socket_, bytes.data(), size, 0, generic(fromServer ? client_ : server_), sizeof server_);
        }
    }
    void sendAgain(const std::vector<std::uint8_t>& bytes, bool fromElsewhere) {
        // Both ways lead straight to the server, and only the port they come from differs.
        sendto(fromElsewhere ? stranger_ : socket_, bytes.data(), bytes.size(), 0, generic(server_), sizeof server_);
    }

    std::vector<std::vector<std::uint8_t>> kept;

private:
    static sockaddr_in loopback(std::uint16_t port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }
    static sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    int socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // Never bound, so the system gives it a port of its own when it first sends, and the server
    // sees another sender.
    int stranger_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    std::uint16_t port_ = 0;
    sockaddr_in server_;
    sockaddr_in client_{};
};

TEST(Transport, DrainingPassesEachSnapshotOnOnceAndOnlyFromItsSender) {
    const auto relay = Transport::listen(*Transport::resolve(kLoopback), 0, 2, 2);
    Tap tap(relay->port());
    // Only the first player goes through the tap, so the datagrams it keeps are that player's
    // alone.
    std::unique_ptr<Transport> players[] = {Transport::connect(*Transport::resolve(kLoopback), tap.port()),
                                            Transport::connect(*Transport::resolve(kLoopback), relay->port())};
    // The seed moves the whole pattern, so payloads with different seeds used here never compare
    // equal.
    const auto payload = [](std::uint8_t seed) {
        std::vector<std::uint8_t> bytes(400);
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
        return bytes;
    };
    // A snapshot sent alone takes a header of 2 bytes and a command of 8.
    const std::size_t aloneSize = payload(0).size() + 10;
    std::vector<Transport::Peer> peers;
    std::vector<std::vector<std::uint8_t>> relayed;
    std::vector<std::vector<std::uint8_t>> heard;
    const auto step = [&] {
        // The tap runs at both ends of the step: here it brings the player's datagrams to the
        // relay, and at the end it carries back what the relay has just sent.
        tap.pass(aloneSize);
        while (players[0]->poll()) {
        }
        while (const auto event = players[1]->poll()) {
            if (event->kind == Transport::Event::Kind::received)
                heard.emplace_back(event->bytes.begin(), event->bytes.end());
        }
        relay->drain(100, [&](const Transport::Event& event) {
            if (event.kind == Transport::Event::Kind::connected) peers.push_back(event.peer);
            if (event.kind != Transport::Event::Kind::received) return;
            relayed.emplace_back(event.bytes.begin(), event.bytes.end());
            for (const Transport::Peer peer : peers) {
                if (peer != event.peer) relay->send(peer, event.channel, event.bytes);
            }
        });
        relay->flush();
        tap.pass(aloneSize);
    };
    ASSERT_TRUE(eventually(step, [&] { return peers.size() == 2; }));

    // Alone, behind a message, and beside one in the same datagram.
    const std::vector<std::uint8_t> message(10, 1);
    // Makes the sends from left to right and flushes once, so that those given together can share
    // a datagram while separate calls cannot.
    const auto sendFirst = [&](auto... sends) {
        (sends(), ...);
        players[0]->flush();
    };
    sendFirst([&] { players[0]->send(0, Channel::snapshots, payload(1)); });
    sendFirst([&] { players[0]->send(0, Channel::messages, message); });
    sendFirst([&] { players[0]->send(0, Channel::snapshots, payload(2)); });
    sendFirst([&] { players[0]->send(0, Channel::snapshots, payload(3)); },
              [&] { players[0]->send(0, Channel::messages, message); });
    // Three snapshots and two messages. They are compared without regard to order, as they come
    // over two channels.
    ASSERT_TRUE(eventually(step, [&] { return heard.size() == 5; }));
    EXPECT_THAT(heard, testing::UnorderedElementsAre(payload(1), payload(2), payload(3), message, message));

    // The same datagrams again from the sender's address, and from another with a group of their own that is new to
    // the receiver: neither is a snapshot of the sender's.
    ASSERT_FALSE(tap.kept.empty());
    // A copy of each datagram, as one bit is changed before the second sending.
    for (auto datagram : tap.kept) {
        tap.sendAgain(datagram, false);
        datagram[6] ^= 0x40;  // The group, after the header and the command's own.
        tap.sendAgain(datagram, true);
    }
    // Sent behind the repeats, so once it has been heard they have had their chance to get
    // through.
    sendFirst([&] { players[0]->send(0, Channel::snapshots, payload(4)); });
    ASSERT_TRUE(eventually(step, [&] { return heard.back() == payload(4); }));
    // The five from before and payload(4). Each repeat let through would add one, at the relay or
    // at the second player.
    EXPECT_EQ(heard.size(), 6u);
    EXPECT_EQ(relayed.size(), 6u);

    // Many datagrams in one round, with messages among the snapshots: all are handed over in the order sent.
    std::vector<std::vector<std::uint8_t>> sent;
    for (std::uint8_t seed = 10; seed < 30; ++seed) {
        // Seeds 10 to 29 make six messages, for 12, 15, 18, 21, 24 and 27, and fourteen snapshots
        // between them.
        const bool isMessage = seed % 3 == 0;
        sent.push_back(isMessage ? std::vector<std::uint8_t>(10, seed) : payload(seed));
        sendFirst([&] { players[0]->send(0, isMessage ? Channel::messages : Channel::snapshots, sent.back()); });
    }
    // Empties the list so that it can be compared whole with what is sent from here on.
    relayed.clear();
    ASSERT_TRUE(eventually(step, [&] { return relayed.size() >= sent.size(); }));
    EXPECT_EQ(relayed, sent);

    // A server waits for the next datagram only after a round that read none.
    const auto readSome = [&] { return relay->drain(100, [](const Transport::Event&) {}); };
    // The steps are empty because the condition itself drains the relay. First it must come to a
    // round that reads nothing; then a single snapshot has to make it report reading again.
    ASSERT_TRUE(eventually([] {}, [&] { return !readSome(); }));
    players[1]->send(0, Channel::snapshots, payload(5));
    players[1]->flush();
    EXPECT_TRUE(eventually([] {}, readSome));
}

TEST(EnetMemory, BlocksOfEverySizeHoldWhatTheyWereAskedForAndAreAligned) {
    const ENetCallbacks& memory = enetMemory();
    if (!memory.malloc) GTEST_SKIP() << "ENet uses the C library's memory here";
    for (int round = 0; round < 2; ++round) {  // The second takes back what the first returned.
        std::vector<std::pair<std::uint8_t*, std::size_t>> blocks;
        // Sizes just below, at and just above 64 and 1024 show a block that is rounded the wrong
        // way at its limit, and the last is far larger than the rest.
        for (const std::size_t size : {1, 63, 64, 65, 200, 512, 1000, 1024, 1025, 70'000}) {
            for (int copy = 0; copy < 3; ++copy) {
                auto* block = static_cast<std::uint8_t*>(memory.malloc(size));
                ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
                // Fills the block with its own index. Ten sizes with three copies each make 30
                // blocks, so every index fits in a byte and none comes twice.
                std::fill_n(block, size, static_cast<std::uint8_t>(blocks.size()));
                blocks.emplace_back(block, size);
            }
        }
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const auto [block, size] = blocks[i];
            // Read only after all blocks have been filled, so two that overlap would show each
            // other's number. Freeing as it goes also shows a free() that writes into a block
            // still in use.
            EXPECT_TRUE(std::all_of(block, block + size, [&](std::uint8_t byte) { return byte == i; })) << size;
            memory.free(block);
        }
    }
    // Null has to be accepted, as the C library's free() does.
    memory.free(nullptr);
}

}  // namespace
}  // namespace crumple
