#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace crumple {

/// Leaves the launch scene once the run-long objects have started.
class WelcomeLoading final : public Component {
    void start() override { world().loadScene("Main"); }
};

CRUMPLE_COMPONENT(WelcomeLoading);

}  // namespace crumple
