/*
 * Hands each call on to the one `Simulation` that it owns, which keeps that type out of the public
 * header.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"

namespace crumple {

Physics::Physics() : simulation_(std::make_unique<Simulation>()) {}

// Defined here, where `Simulation` is a complete type, because the `unique_ptr` has to delete it.
Physics::~Physics() = default;

void Physics::ignoreLayers(Layer a, Layer b, bool ignore) {
    simulation_->ignoreLayers(a, b, ignore);
}

std::size_t Physics::bodyCount() const {
    std::size_t count = 0;
    simulation_->rigs.forEach([&](const Rig& rig) { count += rig.hasBody(); });
    return count;
}

double Physics::solverSeconds() const {
    return simulation_->solverSeconds();
}

void Physics::beginFrame() {
    simulation_->beginFrame();
}

void Physics::step(float seconds) {
    simulation_->step(seconds);
}

void Physics::interpolate() {
    simulation_->interpolate();
}

}  // namespace crumple
