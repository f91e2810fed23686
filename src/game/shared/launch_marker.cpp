/*
 * Holds the aim and strength of a launch and drives the arrow that shows it, along with the
 * content fields of the poses.
 */
#include "game/shared/launch_marker.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"

namespace crumple {

CRUMPLE_COMPONENT(DirectionAddForce);

void DirectionAddForce::describe(Schema<DirectionAddForce>& schema) {
    schema.field("posEnd", &DirectionAddForce::posEnd).required();
    schema.field("PosStart", &DirectionAddForce::PosStart).required();
    schema.field("power", &DirectionAddForce::power).required();
}

void DirectionAddForce::showArrow() {
    object().child(0).setActive(true);
    // Rebinding starts the animator afresh, so an arrow that was faded earlier can be shown again.
    object().child(0).get<Animator>().rebind();
}

void DirectionAddForce::fadeArrow() {
    object().child(0).get<Animator>().setTrigger("Start");
}

void DirectionAddForce::onCreated() {
    // Only the direction is kept: targets 5 and 50 away on the same line give the same value, so
    // distance adds no strength.
    Direction = normalized(posEnd->position() - object().position());
}

void PoseType::describe(Schema<PoseType>& schema) {
    schema.field("directionAddForce", &PoseType::directionAddForce).required();
    schema.field("playerPref", &PoseType::playerPref).required();
}

void PoseTypeVehicles::describe(Schema<PoseTypeVehicles>& schema) {
    schema.field("vehiclesPref", &PoseTypeVehicles::vehiclesPref).atLeast(1);
}

}  // namespace crumple
