#pragma once

#include <functional>

#include "engine/scene/call.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/hazards/explosions/forces.h"

namespace crumple {

/// One blast, shake or pull of an explosion.
struct ExplosionWave {
    static void describe(Schema<ExplosionWave>& schema);

    float radius = 0;
    float force = 0;
    Vec2 offset = {};  ///< From the object, in the world's axes.
    bool modifyForceByDistance = true;
    ForceMode forceMode = ForceMode::impulse;
    Calls then = {};
};

/// What all explosions share: what sets one off, which bodies its waves reach, and how it ends.
class UniversalExplosion : public Component {
public:
    static void describe(Schema<UniversalExplosion>& schema);

    virtual void Activate();
    /// Stops whatever is under way.
    virtual void Reset(bool deactivate);

protected:
    using Push = std::function<void(Body&, const RadialForce&)>;

    virtual void UpdateCalculations() {}
    virtual void Finish();

    /// Pushes a body once for each collider of its own object that the wave reaches.
    void release(const ExplosionWave& wave, const Push& push = ExplosionForce2D::AddExplosionForce2D);

    bool destroyScript = false;
    bool destroyGameobject = false;
    bool deactivateGameobject = false;

private:
    void onEnabled() override;
    void update() override;

    bool CheckCollider(const Collider& collider) const;
    bool CheckCollidedRigidbody2D(const Body* body) const;

    LayerMask layerFilter = LayerMask::all();
    std::vector<std::string> tagFilter;  ///< Empty lets every tag through.
    bool useTriggerColliders = true;
    bool useSolidColliders = true;
    bool onClick = false;
    bool onEnable = false;
    bool useNonAllocation = false;  ///< A wave reaches no more than `maxNumberOfColliders`.
    int maxNumberOfColliders = 10;
    std::vector<Collider*> colliders;  ///< Kept between waves only for its memory.
};

}  // namespace crumple
