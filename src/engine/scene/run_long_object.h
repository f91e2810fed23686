#pragma once

#include "engine/scene/world.h"

namespace crumple {

/// The first component to claim `instance` keeps its object for the rest of the run. A later one destroys its own and
/// gets false.
template <class T>
bool claimForRun(Ref<T>& instance, T& claimant) {
    if (instance) {
        claimant.object().destroy();
        return false;
    }
    instance = claimant;
    world().keepAcrossScenes(claimant.object());
    return true;
}

}  // namespace crumple
