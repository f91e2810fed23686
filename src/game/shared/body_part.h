#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/shared/hit_rule.h"

namespace crumple {

class HingeJoint;
class Ragdoll;
class Sprite;

/// A jointed part of a ragdoll, as the round and the online match both have it. It turns the load on its hinge at each
/// collision into a bruise, effects, sounds and broken bones. Its first child is the bruise and its second the bone.
class BodyPart : public Component {
public:
    static void describe(Schema<BodyPart>& schema);

    void _setAngleNormal();
    void _setAngleOnJump();
    void showBoneAll();

    bool HidenBody = false;  ///< On the far side of the figure.

protected:
    void onCreated() override;
    void onCollisionEnter(const Collision& collision) override;

    virtual void score(int points) = 0;
    /// The splash, dust and thud of a hit.
    virtual void showImpact(const Hit& hit, const Collision& collision);
    /// The slow motion and crack of a break.
    virtual void announceBreak();

    /// Sets the latch that makes a part ignore hits while it shows one. False if it may not take a hit now.
    bool beginHit();
    /// Shows a hit and, once it has faded, clears the latch.
    void _switchColor(const Hit& hit);

    Ref<Ragdoll> movement;
    Ref<HingeJoint> hingeJoint2D;
    float maxForce = 0;

private:
    Routine fadeHit(int alpha);
    Routine flashBones();
    void showOverlays(int alpha);

    std::array<float, 2> angleNormal{};
    std::array<float, 2> angleOnJump{};
    Ref<Sprite> sprStatus;
    Ref<Sprite> sprHit;
    Layer playerLayer;
    bool blockdame = false;
    bool isShowbomeAll = false;
};

}  // namespace crumple
