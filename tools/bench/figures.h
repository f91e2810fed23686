#pragma once

#include <string_view>
#include <vector>

namespace crumple {

/// Something measured, and the most that it should be.
struct Figure {
    std::string_view name;
    double value;
    double budget;
};

using Figures = std::vector<Figure>;

/// Starting, loading every scene, and memory. It counts from the start of the process, so it has to come first.
Figures measureTour();
/// The frames of a flight on the busiest map.
Figures measureFlight();
/// How the cost of a frame grows with the number of objects.
Figures measureScaling();
/// Whole frames drawn by the graphics driver on each kind of screen, against the least that a frame can cost.
Figures measureDrawn();
/// The server's cost of passing snapshots on.
Figures measureRelay();

}  // namespace crumple
