#pragma once

#include "engine/base/current.h"
#include "engine/scene/template.h"
#include "services/multiplayer/room_client.h"

namespace crumple {

class NetworkView;

/// The game's own `RoomClient`, which also keeps the scene and the networked objects of a room in step. Only the scenes
/// and templates that content/multiplayer.yaml lists can be asked for, from here or by another player.
///
/// While a scene loads, every signal waits until the new scene's objects have started. So the own objects that are made
/// in `start` come before anyone else's, and a `disconnect` followed by a scene load is not heard by the old scene.
class Multiplayer : public Current<Multiplayer>, public RoomClient, private Referable {
public:
    /// Needs the world.
    explicit Multiplayer(Options options);

    /// Whether the master's scene loads reach this player.
    bool syncsScenes = false;
    /// For the master: loads a scene here and for everybody in the room.
    void loadScene(const std::string& name);

    /// Makes an object here, now, and for everybody in the room. It goes when its owner leaves or the scene changes.
    Object& spawn(const Template& source, Vec2 position = {}, float rotation = 0);
    /// For the master: the same, but the room owns it, so it stays when the master leaves.
    Object& spawnRoomObject(const Template& source, Vec2 position = {}, float rotation = 0);

private:
    bool holdsMessages() const override;
    Object& spawnOwn(const Template& source, Pose pose, bool roomOwned);
    Object& build(const message::Spawn& spawn, bool local);
    NetworkView* findView(int object) const;

    void onScene(const message::LoadScene& scene);
    void onSpawn(const message::Spawn& spawn);
    void onPlayerLeft(const Player& player);

    std::vector<Ref<NetworkView>> views_;
    std::uint16_t lastSerial_ = 0;
    std::optional<std::uint64_t> sceneLoadFrame_;
};

inline Multiplayer& multiplayer() {
    return Multiplayer::current();
}

}  // namespace crumple
