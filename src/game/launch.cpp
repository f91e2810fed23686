/*
 * Requests the Launch scene, then has the pending scene loaded immediately.
 */
#include "game/launch.h"

#include "engine/scene/world.h"

namespace crumple {

void launchGame() {
    world().loadScene("Launch");
    world().loadPendingScene();
}

}  // namespace crumple
