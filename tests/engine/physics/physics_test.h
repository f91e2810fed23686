#pragma once

#include <functional>

#include "engine/physics/collision.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace crumple {

/// Writes down the contacts that reach its object, as "hit Floor", "part Floor", "enter Zone" and "exit Zone".
class ContactLog final : public Component {
public:
    std::vector<std::string> events;
    int stays = 0;
    std::function<void(const Collision&)> onHit;

private:
    void onCollisionEnter(const Collision& hit) override {
        events.push_back("hit " + hit.other.object().name());
        if (onHit) onHit(hit);
    }
    void onCollisionStay(const Collision&) override { ++stays; }
    void onCollisionExit(const Collision& hit) override { events.push_back("part " + hit.other.object().name()); }
    void onTriggerEnter(Collider& other) override { events.push_back("enter " + other.object().name()); }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { events.push_back("exit " + other.object().name()); }
};

class PhysicsTest : public EngineTest {
protected:
    /// Its top is at 0.
    Object& spawnFloor() { return spawn("{name: Floor, position: [0, -1], BoxCollider: {size: [200, 2]}}"); }
    /// It stands on the floor.
    Object& spawnCrate() { return spawn("{name: Crate, position: [0, 0.52], Body: {}, BoxCollider: {}}"); }

    /// Moves an object by hand each frame, as an animator does.
    void slide(Object& object, Vec2 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            runFrames();
            object.setPosition(object.position() + velocity * gameTime().delta());
        }
    }
};

}  // namespace crumple
