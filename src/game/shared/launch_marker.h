#pragma once

#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace crumple {

/// A pose's launch marker: the point where the launch pushes, and which way and how hard. Its first child is the arrow
/// that the player sees.
class DirectionAddForce final : public Component {
public:
    static void describe(Schema<DirectionAddForce>& schema);

    void showArrow();
    void fadeArrow();

    Ref<Object> posEnd;    ///< What it aims at.
    Ref<Object> PosStart;  ///< Where the ragdoll's main body is put.
    Vec2 Direction;        ///< Taken once, when the marker is created.
    float power = 0;

private:
    void onCreated() override;
};

/// One way to stand at the start.
struct PoseType {
    static void describe(Schema<PoseType>& schema);

    Ref<DirectionAddForce> directionAddForce;
    Template playerPref;
};

/// One vehicle: a template of it, with its rider, for each of its poses.
struct PoseTypeVehicles {
    static void describe(Schema<PoseTypeVehicles>& schema);

    std::vector<Template> vehiclesPref;
};

}  // namespace crumple
