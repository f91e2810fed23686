/*
 * Runs a room server, a bare client called the rival and the game's own multiplayer service in one
 * process, and checks how the game's world reacts to the rival's messages. Set-up brings both into
 * one room, where the rival loads a scene and spawns its objects while the scene makes the game
 * spawn its own doll. Nothing moves by itself: messages travel and frames run only as the tests
 * step them through play().
 */
#include "services/multiplayer/multiplayer.h"

#include "engine/physics/body.h"
#include "server/room_server.h"
#include "services/multiplayer/body_sync.h"
#include "services/multiplayer/network_view.h"
#include "support/engine_test.h"

namespace crumple {
namespace {

using namespace message;

/// Counts the remote calls that reach it.
class Doll final : public Component {
public:
    static void describe(Schema<Doll>& schema) {
        // Both actions share one counter, so a test tells them apart by checking the count after
        // each step.
        schema.action("SetKineMatic", &Doll::count);
        schema.action("FinishResult", &Doll::count);
    }
    void count() { ++calls; }

    int calls = 0;
    bool mineWhenCreated = false;

private:
    // Ownership is noted inside the creation hook, which shows that it is already settled when a
    // component's onCreated() runs.
    void onCreated() override { mineWhenCreated = object().get<NetworkView>().isMine(); }
};
CRUMPLE_COMPONENT(Doll);

// Sits in the Duel scene, so loading that scene is what makes the game spawn its own doll.
class DollMaker final : public Component {
    void start() override { multiplayer().spawn(Template("doll")); }
};
CRUMPLE_COMPONENT(DollMaker);

/// The game has joined the room of a bare client, which has started a match with its own doll and a map in it.
class MultiplayerTest : public EngineTest {
protected:
    // The first number is the owner's actor number. The rival creates the room and so is actor 1.
    static constexpr int kRivalsDoll = objectId(1, 1);

    void SetUp() override {
        files.provide("multiplayer.yaml", "{scenes: [Duel], playerObjects: [doll], roomObjects: [arena]}");
        define("scenes/Duel", "DollMaker: {}");
        define("arena", "NetworkView: {}");
        define("doll", R"({NetworkView: {}, BodySync: {}, Doll: {}, Body: {type: kinematic},
                             children: [{name: limb, position: [1, 0], Body: {type: kinematic}}]})");
        game.syncsScenes = true;
        rival.connect();
        game.connect();
        play();
        rival.createRoom("room", 2);
        play();
        game.joinRoom("room");
        play();
        // The scene has to come first, since the spawned objects belong in it. The arena is listed
        // as a room object and is therefore sent with the last flag set.
        rival.send(LoadScene{"Duel"});
        rival.send(Spawn{kRivalsDoll, "doll", {{5, 0}}});
        rival.send(Spawn{objectId(1, 2), "arena", {}, true});
        play(4);
        const auto dolls = findComponents<Doll>();
        ASSERT_EQ(dolls.size(), 2);
        own = dolls[0];
        other = dolls[1];
    }

    /// Each side hears in this frame what the rival sent before it.
    void play(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            rival.update();
            game.send(Echo{});
            game.update();
            runFrames();
        }
    }

    RoomServer server{{.messagesPerSecond = 100'000}};
    // The port is looked up when the function is called. The server is declared before both
    // clients, so it is built before them and destroyed after them.
    RoomClient::Options options{[this] { return ServerAddress{.port = server.port()}; }, true};
    RoomClient rival{options};
    Multiplayer game{options};
    Ref<Doll> own;
    Ref<Doll> other;
};

TEST_F(MultiplayerTest, TheOwnObjectComesFirstAndTheMapOutlivesTheMaster) {
    EXPECT_EQ(world().sceneName(), "Duel");
    EXPECT_TRUE(own->mineWhenCreated);
    EXPECT_FALSE(other->mineWhenCreated);
    EXPECT_EQ(other->object().get<NetworkView>().owner()->actor, 1);
    EXPECT_FALSE(findByName("arena")->get<NetworkView>().isMine());

    rival.leaveRoom();
    play();
    // The reference turns false once the rival's doll has left the world with its owner. The arena
    // stays and passes to the game.
    EXPECT_FALSE(other);
    ASSERT_TRUE(findByName("arena"));
    EXPECT_TRUE(findByName("arena")->get<NetworkView>().isMine());
}

TEST_F(MultiplayerTest, OnlyListedScenesAndTemplatesAndTimelyCallsAreAccepted) {
    const std::size_t objects = world().objectCount();
    const int ownId = own->object().get<NetworkView>().id();
    // Three of these four messages must have no effect: a template outside the list, a room object
    // sent as a player's, and a FinishResult before the match has ended. Only the last one counts.
    rival.send(Spawn{objectId(1, 3), "../scenes/Duel"});
    rival.send(Spawn{objectId(1, 4), "arena"});
    rival.send(RemoteCall{ownId, "FinishResult"});
    rival.send(RemoteCall{kRivalsDoll, "SetKineMatic"});
    play();
    EXPECT_EQ(world().objectCount(), objects);
    EXPECT_EQ(own->calls, 0);
    EXPECT_EQ(other->calls, 1);

    // The call also runs locally at once, so the count rises without a play() in between.
    own->object().get<NetworkView>().callAll("SetKineMatic");
    EXPECT_EQ(own->calls, 1);
    game.setProperty(property::kEnded, true);
    rival.send(RemoteCall{ownId, "FinishResult"});
    // Launch is not a listed scene, so the world must stay as it is and the own doll must survive
    // to be counted.
    rival.send(LoadScene{"Launch"});
    play(2);
    EXPECT_EQ(own->calls, 2);
}

TEST_F(MultiplayerTest, BodiesFollowAcceptedSnapshotsAndAreSentInRealTime) {
    gameTime().setScaleAndStep(0.1f);
    other->object().get<BodySync>().acceptState = [](const BodySync::State& last, const BodySync::State& received) {
        return distance(last.position, received.position) < 100;
    };
    int sent = 0;
    // Counts only snapshots that carry both the doll and its limb.
    rival.snapshotReceived.connect([&](const Snapshot& snapshot) { sent += snapshot.bodyCount == 2; });

    for (int i = 0; i < 40; ++i) {
        Snapshot snapshot{.object = kRivalsDoll, .bodyCount = 2, .sentAt = i * Snapshot::kInterval};
        // The last ten snapshots jump to x = 5000, which is 4993 away from the last accepted
        // position and so is refused by the limit of 100.
        snapshot.bodies[0].pose = {{i < 30 ? 7 : 5000, 0}, 90};
        snapshot.bodies[1].pose = {{1, 0}};
        rival.send(snapshot);
        rival.send(Echo{});
        play(3);
    }
    // The doll rests at (7, 0), turned by 90 degrees, which swings the limb's offset from (1, 0)
    // to (0, 1) and puts it at (7, 1).
    EXPECT_LT(distance(other->object().child(0).position(), Vec2(7, 1)), 0.01f);
    // One snapshot is due per round of three frames. If sending followed game time, which runs at
    // a tenth, only about 4 would arrive.
    EXPECT_NEAR(sent, 40, 2);
}

TEST_F(MultiplayerTest, ADynamicCopyGoesWhereItsOwnerSaysAndNotWhereItWouldFall) {
    for (Body* body : other->object().findAllInChildren<Body>()) body->setKinematic(false);
    float lastX = 0;
    for (int frame = 0; frame < 90; ++frame) {
        if (frame % 3 == 0) {
            Snapshot snapshot{.object = kRivalsDoll, .bodyCount = 2, .sentAt = frame / 60.0};
            // At 60 frames a second, 0.1 per frame matches the velocity of 6. The limb's pose is
            // relative to the doll, but its velocity is not, so it is 6 as well.
            snapshot.bodies[0] = {{{frame / 10.0f, 3}}, {6, 0}};
            snapshot.bodies[1] = {{{1, 0}}, {6, 0}};
            rival.send(snapshot);
            rival.send(Echo{});
        }
        play();
        const Vec2 limb = other->object().child(0).position();
        // The exchange must also run in the skipped frames. Otherwise the first checked step would
        // be measured from 0 instead of from the previous frame.
        const float step = limb.x - std::exchange(lastX, limb.x);
        if (frame < 30) continue;
        ASSERT_NEAR(step, 0.1f, 0.02f) << frame;
        ASSERT_NEAR(limb.y, 3, 0.001f) << frame;
    }
}

}  // namespace
}  // namespace crumple
