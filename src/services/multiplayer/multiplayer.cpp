/*
 * Ties the room's messages to the objects of the scene. The constructor connects the signals of
 * `RoomClient`: scenes, spawns and departures change the world, while calls and snapshots are
 * passed by object id to a view in `views_`. Local and remote spawns both end in `build()`, which
 * lists the new view there. Scene and template names are checked against multiplayer.yaml whether
 * they are sent or received.
 */
#include "services/multiplayer/multiplayer.h"

#include "engine/base/log.h"
#include "engine/content/check.h"
#include "engine/content/codec.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "services/multiplayer/body_sync.h"
#include "services/multiplayer/network_view.h"

namespace crumple {
namespace {

constexpr const char* kAllowedFile = "multiplayer.yaml";
constexpr const char* kScenes = "scenes";
constexpr const char* kPlayerObjects = "playerObjects";
constexpr const char* kRoomObjects = "roomObjects";

// One player's share more than a full room's. Local objects count towards it too, but only spawns
// from others are refused for it.
constexpr std::size_t kMostViews = (kLargestRoom + 1) * kMostObjectsPerPlayer;

bool isAllowed(const char* list, const std::string& name) {
    return std::ranges::any_of(content().load(kAllowedFile)[list].items(),
                               [&](const Value& entry) { return entry.text() == name; });
}

bool isAllowed(const message::Spawn& spawn) {
    return isAllowed(spawn.roomOwned ? kRoomObjects : kPlayerObjects, spawn.templateName);
}

void checkAllowed() {
    const Value allowed = content().load(kAllowedFile);
    allowed.allowOnly({kScenes, kPlayerObjects, kRoomObjects});
    for (const Value& scene : allowed[kScenes].items()) {
        if (!content().has(Template("scenes/" + scene.text()).file())) scene.fail("there is no such scene");
    }
    for (const char* list : {kPlayerObjects, kRoomObjects}) {
        for (const Value& entry : allowed[list].items()) {
            // `build()` takes the view from the root without asking whether it is there, so a
            // template without one must be caught here.
            if (!entry.as<Template>().prototype().find<NetworkView>()) entry.fail("needs a NetworkView on its root");
        }
    }
}

const ContentCheck kCheck([](Findings& findings) { findings.attempt(checkAllowed); });

}  // namespace

Multiplayer::Multiplayer(Options options) : RoomClient(std::move(options)) {
    world().sceneLoaded.connect(*this, [this] { sceneLoadFrame_ = gameTime().frame(); });
    sceneReceived.connect([this](const message::LoadScene& scene) { onScene(scene); });
    spawnReceived.connect([this](const message::Spawn& spawn) { onSpawn(spawn); });
    playerLeft.connect([this](const Player& player) { onPlayerLeft(player); });
    callReceived.connect([this](const message::RemoteCall& call) {
        // A call for an object that is unknown here, or already destroyed, is dropped.
        if (NetworkView* view = findView(call.object)) view->receive(call);
    });
    snapshotReceived.connect([this](const Snapshot& snapshot) {
        const NetworkView* view = findView(snapshot.object);
        if (BodySync* sync = view ? view->object().find<BodySync>() : nullptr) sync->receive(snapshot);
    });
    // Ids are only good within one room.
    joinedRoom.connect([this] { views_.clear(); });
}

// True from the request for a scene to the end of the frame that loaded it. A `BodySync` lists its
// bodies only in `start()`, so a snapshot handled earlier would fail its body count and be lost.
bool Multiplayer::holdsMessages() const {
    // A scene loads at the end of one frame, and its objects start during the next.
    return world().sceneLoadPending() || sceneLoadFrame_ == gameTime().frame();
}

void Multiplayer::loadScene(const std::string& name) {
    // Checked before the question of who is master, so an unlisted name is noticed on any client.
    ensure(isAllowed(kScenes, name), "the scene is not listed in multiplayer.yaml");
    if (!isMaster()) return;
    send(message::LoadScene{name});
    world().loadScene(name);
}

Object& Multiplayer::spawn(const Template& source, Vec2 position, float rotation) {
    return spawnOwn(source, {position, rotation}, false);
}

Object& Multiplayer::spawnRoomObject(const Template& source, Vec2 position, float rotation) {
    return spawnOwn(source, {position, rotation}, true);
}

Object& Multiplayer::spawnOwn(const Template& source, Pose pose, bool roomOwned) {
    // The id joins the actor to a serial that grows with each spawn, so clients can give out ids
    // without asking each other. `onPlayerLeft()` reads the creator back from it.
    const message::Spawn spawn{objectId(localPlayer().actor, ++lastSerial_), source.name(), pose, roomOwned};
    ensure(isAllowed(spawn), "the template is not listed in multiplayer.yaml");
    // Sent first, since its components may make calls on it as they are created.
    if (inRoom()) send(spawn);
    // Outside a room the object is built all the same, and nobody is told.
    return build(spawn, true);
}

Object& Multiplayer::build(const message::Spawn& spawn, bool local) {
    // Created inactive, so that the view has its id and owner and can be found by `findView()`
    // before activation lets the components run.
    Object& object = instantiate(Template(spawn.templateName),
                                 {.position = spawn.pose.position, .rotation = spawn.pose.rotation, .active = false});
    NetworkView& view = object.get<NetworkView>();
    view.id_ = spawn.object;
    view.roomOwned_ = spawn.roomOwned;
    view.madeHere_ = local;
    views_.emplace_back(view);
    object.setActive(true);
    return object;
}

NetworkView* Multiplayer::findView(int object) const {
    for (const Ref<NetworkView>& view : views_) {
        // An object marked as destroyed may still have its view, so a live reference alone is not
        // enough.
        if (view && view->id() == object && !view->object().destroyed()) return view.get();
    }
    return nullptr;
}

void Multiplayer::onScene(const message::LoadScene& scene) {
    if (!isAllowed(kScenes, scene.name)) return logWarning("ignored a request for the scene \"{}\"", scene.name);
    if (syncsScenes) world().loadScene(scene.name);
}

void Multiplayer::onSpawn(const message::Spawn& spawn) {
    // Views that have gone are removed first, so that they do not count towards `kMostViews`.
    std::erase_if(views_, [](const Ref<NetworkView>& view) { return !view; });
    // A second object under a known id would be out of reach, since `findView()` stops at the
    // first.
    if (!isAllowed(spawn) || findView(spawn.object) || views_.size() >= kMostViews) {
        return logWarning("ignored a request for the object \"{}\"", spawn.templateName);
    }
    build(spawn, false);
}

void Multiplayer::onPlayerLeft(const Player& player) {
    // Loops over a copy, since destroying an object can run code that changes `views_`. Room
    // objects stay, even those the leaving player created.
    for (const Ref<NetworkView>& view : std::vector(views_)) {
        if (view && !view->isRoomObject() && creatorOf(view->id()) == player.actor) view->object().destroy();
    }
}

}  // namespace crumple
