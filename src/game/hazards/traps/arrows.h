#pragma once

#include "engine/audio/sound.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace crumple {

class Body;
class Sprite;

/// An arrow, with its origin at its tip. It sticks in the first body part or platform that it hits, and then fades.
/// It flies as a solid body, because the push of that hit is all the damage that it does.
class Arrow : public Component {
public:
    static void describe(Schema<Arrow>& schema);

private:
    void physicsUpdate() override;
    void onCollisionEnter(const Collision& hit) override;

    virtual Vec2 flightVelocity() const = 0;
    void stickIn(const Collision& hit);
    Routine CheckHitGround();

    Ref<Body> rg2d;
    Ref<Sprite> picture;
    Ref<Object> wound;  ///< Shown once it is in a body part.
    Sound hitSound;
    bool isHitPlayer = false;  ///< It has stuck, in whatever.
};

/// The turret's arrow, which flies along its right axis.
class Bullet final : public Arrow {
public:
    static void describe(Schema<Bullet>& schema);

private:
    Vec2 flightVelocity() const override;

    float BulletSpeed = 50;
};

/// The rain's arrow, which flies towards where its target was when it set out.
class ArrowScript final : public Arrow {
public:
    static void describe(Schema<ArrowScript>& schema);

private:
    void start() override;
    Vec2 flightVelocity() const override;

    bool isProps = false;  ///< Its speed and tilt are drawn by chance, each below its maximum.
    int MinSpeed = 500;
    int MaxSpeed = 1000;
    int MinAngle = -15;
    int MaxAngle = 5;
    float moveSpeed = 0;  ///< Per second of a physics step, so slow motion slows it twice.
    Ref<Object> target;
    Vec2 direction;
};

}  // namespace crumple
