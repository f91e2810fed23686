#pragma once

#include <memory>

#include "engine/physics/box2d.h"

namespace crumple {

/// A fresh Box2D world with the settings, bodies, fixtures and joints of another as they stand, and none of its
/// listeners. Contacts are found anew, and the forces waiting for the next step are left behind, as Box2D does not
/// show them. Box2D hands out a joint's bodies only from a world that may change.
std::unique_ptr<b2World> copyWorld(b2World& source);

/// Runs these sub-steps as the game runs a step, and clears the forces after them.
void stepWorld(b2World& world, int subSteps, float subStepSeconds);

}  // namespace crumple
