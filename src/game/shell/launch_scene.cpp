#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace crumple {

/// Leaves the launch scene once the run-long objects have had a moment to start.
class WelcomeLoading final : public Component {
    void start() override { startRoutine(goHome()); }

    Routine goHome() {
        constexpr float kSecondsShown = 0.5f;
        co_await seconds(kSecondsShown);
        world().loadScene("Home");
    }
};

CRUMPLE_COMPONENT(WelcomeLoading);

}  // namespace crumple
