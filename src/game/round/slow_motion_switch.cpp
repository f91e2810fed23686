/*
 * Keeps the slow motion setting in the "isSlow" preference and shows it on a two-sprite button.
 * The preference is read once at the start; each press then flips the field, stores it and updates
 * the button.
 */
#include "engine/scene/schema.h"
#include "game/shell/two_sprite_button.h"
#include "services/preferences/preferences.h"

namespace crumple {

/// The switch that turns slow motion on and off.
class SlowmotionManager final : public Component {
public:
    static void describe(Schema<SlowmotionManager>& schema) {
        schema.field("button", &SlowmotionManager::button).required();
        schema.action("MuteSLOW", &SlowmotionManager::MuteSLOW);
    }

private:
    void start() override {
        muteSlow = preferences().getInt("isSlow") != 0;
        // The button takes the opposite of the field, which is true while slow motion is on.
        button->_Status(!muteSlow);
    }

    void MuteSLOW() {
        muteSlow = !muteSlow;
        // Stored as 1 or 0; SlowMotionManager slows time only for exactly 1.
        preferences().setInt("isSlow", muteSlow);
        preferences().flush();
        button->_Status(!muteSlow);
    }

    Ref<ButtonTwoSprite> button;
    bool muteSlow = false;  ///< Slow motion is on.
};

CRUMPLE_COMPONENT(SlowmotionManager);

}  // namespace crumple
