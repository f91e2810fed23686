/*
 * Runs an object's configured calls when a tap lands on it, with the gesture switched on and off
 * along with the component.
 */
#include "engine/input/recognisers.h"
#include "engine/scene/call.h"
#include "engine/scene/schema.h"

namespace crumple {

/// Makes its calls when its object's collider is tapped.
class WorldButton final : public Component {
public:
    static void describe(Schema<WorldButton>& schema) { schema.field("onTap", &WorldButton::onTap).required(); }

private:
    void onCreated() override {
        tap.bind(object());
        // No state is checked, because a tap reports only `ended`.
        tap.onUpdate = [this] { callAll(onTap, object()); };
    }
    void onEnabled() override { tap.setEnabled(true); }
    void onDisabled() override { tap.setEnabled(false); }

    Calls onTap;
    TapGesture tap;
};

CRUMPLE_COMPONENT(WorldButton);

}  // namespace crumple
