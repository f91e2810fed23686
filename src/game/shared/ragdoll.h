#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/shared/rest_watch.h"

namespace crumple {

class Body;
class BodyPart;
class DirectionAddForce;

/// The main body of a jointed figure, and what the round and the online match both watch about it: its launch, its
/// posture, its flips, its time in the air and its coming to rest.
class Ragdoll : public Component {
public:
    void setInertia(float value);
    /// Gives the joints the limits of a figure in flight.
    void setAllRgToJump();
    void setAllToNormal();
    /// Goes limp, as it does at speed or when thrown from a seat.
    void loosen();
    virtual void showBoneALL();

    Ref<Body> rg2d;
    std::vector<Ref<Body>> rg2dchils;  ///< The jointed parts, in tree order.
    Ref<DirectionAddForce> directionI;
    float power = 0;
    float ratio = 0;  ///< The charge that it was launched with.

    bool dame = true;  ///< Hits count; they do not while it rests.
    bool isShowBoneall = false;
    int countTimeBone = 0;  ///< Bones broken.
    float angleMove = 0;    ///< Flips.
    float timerAir = 0;

protected:
    static constexpr float kStiffInertia = 0.34f;

    void onCreated() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void setKinematic(bool kinematic);
    void applyLaunchForce();

    /// One frame of the rest watch, with its countdown. Call it while `checking`, which it clears at the end.
    RestWatch::State watchRest();
    virtual void showCountdown(int digit) = 0;
    static void playCountdownTick();
    void loosenAtSpeed();
    void countFlips();
    void countAirTime(bool audible);

    std::vector<Ref<BodyPart>> collisionControl;  ///< In the order of `rg2dchils`.
    bool checking = false;                        ///< Launched, and not yet at rest.
    bool changeLimit = false;                     ///< The end zone has given back the normal limits.

private:
    RestWatch rest;
    float countSec = 0;  ///< Air time since the flying sound was last considered.
    bool jump = false;
    bool setOnSidedown = false;  ///< It has gone limp in this flight.
    bool addFlipTime = false;
    bool isAir = false;
};

}  // namespace crumple
