#pragma once

#include "app/app_options.h"
#include "app/online_services.h"

namespace crumple {

/// The one place that wires the services together. They are made after the settings, the preferences and the engine and
/// before the first scene, and they outlive every object.
class Services {
public:
    explicit Services(const AppOptions& options);

    /// Delivers what has come in from outside, at the start of each frame and also in the background.
    void update();

    OnlineServices online;
};

}  // namespace crumple
