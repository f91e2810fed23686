#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace crumple {

class Body;
class CreateObjectPooling;
class FixedJoint;
class WheelJoint;

/// A wheel or a welded piece of a vehicle, which is broken once its joint has given way.
class WheelScript final : public Component {
public:
    static void describe(Schema<WheelScript>& schema);

    bool checkVehibreak() const { return breaked; }
    /// Scatters gears where the part is.
    void playClip();

private:
    void update() override;

    bool isWheel = false;
    Ref<WheelJoint> wheelJoint2D;
    Ref<FixedJoint> fixedJoint2D;
    bool breaked = false;
};

/// A rider's hands.
class RigidbodyContact final : public Component {
public:
    static void describe(Schema<RigidbodyContact>& schema);

    void hold(Body& body);
    void letGo();

private:
    void onCreated() override;

    std::vector<Ref<FixedJoint>> fixedJoint2DARM;
    float breakForceARM = 0;
};

/// The scene's bursts of gears.
class GearEffectMan final : public Component {
public:
    static void describe(Schema<GearEffectMan>& schema);
    static inline Ref<GearEffectMan> Instance;

    void play(Vec2 position);

private:
    void onCreated() override { Instance = this; }

    Ref<CreateObjectPooling> Ob;
};

}  // namespace crumple
