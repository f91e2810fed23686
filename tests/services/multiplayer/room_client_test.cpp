/*
 * Connects several room clients to a real server in one process and checks what each of them is
 * told. The visitors write events into a log as they arrive, and the fixture updates all of them
 * until an awaited condition holds, since nothing reaches a client between updates. Tests
 * therefore act, wait, and then look at the log or the client's state. One test puts a lossy relay
 * in between, and another stops the server midway.
 */
#include "services/multiplayer/room_client.h"

#include <gmock/gmock.h>

#include <list>

#include "server/room_server.h"
#include "support/eventually.h"
#include "support/udp_relay.h"

namespace crumple {
namespace {

using testing::ElementsAre;

/// A bare client that notes what it is told.
struct Visitor : RoomClient {
    // The port is copied into the function, so a visitor can try to connect again after the server
    // object is gone.
    Visitor(std::uint16_t port, const char* nickname) : RoomClient({[port] { return ServerAddress{.port = port}; }}) {
        disconnected.connect([this](DisconnectCause why) { cause = why; });
        createRoomFailed.connect([this](Refusal why) { refusal = why; });
        joinRoomFailed.connect([this](Refusal why) { refusal = why; });
        joinedRoom.connect([this] { heard.push_back("joined"); });
        leftRoom.connect([this] { heard.push_back("left"); });
        playerEntered.connect([this](const Player& player) { heard.push_back(player.nickname + " entered"); });
        playerLeft.connect([this](const Player& player) { heard.push_back(player.nickname + " left"); });
        masterSwitched.connect([this](const Player& player) { heard.push_back(player.nickname + " is master"); });
        propertiesChanged.connect([this](const Player& player, const Properties& changes) {
            // Only the first changed key is logged, and the set of changes must not be empty.
            heard.push_back(player.nickname + " set " + changes.begin()->first);
        });
        // Updates are merged into the map, since a list may come in several pages. A removed room
        // is entered briefly and then erased.
        roomListUpdated.connect([this](const std::vector<RoomInfo>& page) {
            for (const RoomInfo& room : page) {
                rooms[room.name] = room.playerCount;
                if (room.removedFromList) rooms.erase(room.name);
            }
        });
        setNickname(nickname);
        // Comes last, so that every handler is in place before the first event can arrive.
        connect();
    }

    std::vector<std::string> heard;
    std::map<std::string, int> rooms;
    std::optional<Refusal> refusal;
    std::optional<DisconnectCause> cause;
};

class RoomClientTest : public testing::Test {
protected:
    void waitFor(const std::function<bool()>& holds) {
        const auto step = [&] {
            // Everyone is updated, not just the visitor being waited for, because the others have
            // to keep their connections going and hear the news too.
            for (Visitor& visitor : visitors_) visitor.update();
        };
        // An exception ends the whole test even from inside nested helpers, where an ASSERT would
        // only leave the current function.
        if (!eventually(step, holds)) throw std::runtime_error("it never happened");
    }
    Visitor& arrive(const char* nickname, std::uint16_t port = 0) {
        // Port 0 stands for the fixture's server, which must still be running. Another port leads
        // through a relay.
        Visitor& visitor = visitors_.emplace_back(port != 0 ? port : server->port(), nickname);
        waitFor([&] { return visitor.isConnected(); });
        return visitor;
    }
    Visitor& host(const char* nickname, const std::string& room) {
        Visitor& visitor = arrive(nickname);
        visitor.createRoom(room, 2);
        waitFor([&] { return visitor.inRoom(); });
        return visitor;
    }
    Refusal refusalOf(Visitor& visitor) {
        waitFor([&] { return visitor.refusal.has_value(); });
        // Clears the refusal, so that the next call waits for a new one instead of returning the
        // old.
        return *std::exchange(visitor.refusal, std::nullopt);
    }

    std::optional<RoomServer> server{ServerOptions{}};

private:
    // A list keeps its elements in place as it grows. The references handed to the tests and the
    // pointers held by the handlers depend on that.
    std::list<Visitor> visitors_;
};

TEST_F(RoomClientTest, PlayersMeetSharePropertiesAndTheMasterRolePassesOn) {
    Visitor& ann = host("Ann", "room");
    ann.setProperty(property::kReady, true);
    EXPECT_TRUE(ann.localPlayer().is(property::kReady));
    // The two entries are "joined" and Ann's own change, which was already visible locally in the
    // line above.
    waitFor([&] { return ann.heard.size() == 2; });

    Visitor& bob = arrive("Bob");
    bob.setProperty(property::kSkin, 4);
    bob.joinRoom("room");
    waitFor([&] { return bob.inRoom(); });
    EXPECT_TRUE(bob.players()[0].is(property::kReady));
    EXPECT_EQ(bob.localPlayer().number, 1);
    EXPECT_FALSE(bob.isMaster());

    bob.addScore(2'000'000'000);
    // The sum of 4,000,000,000 does not fit an int, so the score must stop at the largest value
    // instead of wrapping round.
    bob.addScore(2'000'000'000);
    // Bob's entry and his two score changes bring Ann's log from two to five. His skin was set
    // before joining and adds no entry.
    waitFor([&] { return ann.heard.size() == 5; });
    EXPECT_EQ(ann.players()[1].score(), std::numeric_limits<int>::max());
    EXPECT_EQ(ann.players()[1].get<int>(property::kSkin), 4);

    ann.leaveRoom();
    waitFor([&] { return bob.isMaster() && ann.heard.back() == "left"; });
    EXPECT_THAT(bob.heard, ElementsAre("joined", "Bob set score", "Bob set score", "Ann left", "Bob is master"));

    ann.joinRoom("room");
    waitFor([&] { return ann.inRoom(); });
    // Actor numbers are not reused: after Ann as 1 and Bob as 2, the returning Ann is 3. The
    // player number is a seat, so she gets the free 0 again.
    EXPECT_EQ(ann.localPlayer().actor, 3);
    EXPECT_EQ(ann.localPlayer().number, 0);
}

TEST_F(RoomClientTest, TheLobbyListsOpenRoomsInPagesAndRefusalsSayWhy) {
    Visitor& first = host("Ann", "first");
    Visitor& second = host("Bob", "second");
    // Each host stays in its room, so the list needs more than one page.
    for (int i = 0; i < kRoomsPerPage; ++i) host("Eve", std::to_string(i));
    Visitor& cat = arrive("Cat");
    cat.joinLobby();
    waitFor([&] { return cat.rooms.size() == kRoomsPerPage + 2; });

    first.setRoomAccess(false, false);
    arrive("Dan").joinRoom("second");
    waitFor([&] { return !cat.rooms.contains("first") && cat.rooms.at("second") == 2; });

    cat.createRoom("first", 2);
    // The closed room has vanished from the list but still exists, so its name stays taken.
    EXPECT_EQ(refusalOf(cat), Refusal::nameTaken);
    for (auto [name, why] :
         {std::pair{"first", Refusal::roomClosed}, {"second", Refusal::roomFull}, {"third", Refusal::noSuchRoom}}) {
        cat.joinRoom(name);
        EXPECT_EQ(refusalOf(cat), why);
    }
    second.joinRoom("first");
    // Bob is still in his own room, so he may not join another.
    EXPECT_EQ(refusalOf(second), Refusal::notNow);
}

TEST_F(RoomClientTest, ChangesCrossABadLinkInOrderAndADeadPlayerIsNoticed) {
    Visitor& ann = host("Ann", "room");
    UdpRelay relay(server->port(), {.delay = 150, .jitter = 40, .loss = 0.05f});
    Visitor& bob = arrive("Bob", relay.port());
    bob.joinRoom("room");
    waitFor([&] { return bob.inRoom(); });

    int expected = 0;
    // Each change must raise the score by exactly one. A lost, repeated or swapped change would
    // break the match with the counter.
    ann.propertiesChanged.connect(
        [&](const Player& player, const Properties&) { EXPECT_EQ(player.score(), ++expected); });
    for (int i = 0; i < 50; ++i) bob.addScore(1);
    waitFor([&] { return expected == 50; });

    relay.cut();
    // Both ends have to notice the silence by themselves, as no farewell can cross the cut link.
    waitFor([&] { return ann.heard.back() == "Bob left" && bob.cause; });
    EXPECT_EQ(bob.cause, DisconnectCause::lost);
    EXPECT_EQ(bob.players().size(), 1);
}

TEST_F(RoomClientTest, AStoppedServerSaysSoAndCannotBeReachedAgain) {
    Visitor& ann = host("Ann", "room");
    server.reset();
    waitFor([&] { return !ann.isConnected(); });
    EXPECT_EQ(ann.cause, DisconnectCause::serverStopped);
    ann.connect();
    waitFor([&] { return ann.cause == DisconnectCause::unreachable; });
}

}  // namespace
}  // namespace crumple
