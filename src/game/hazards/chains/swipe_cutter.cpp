#include "engine/camera/cinematics.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/shapes.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/hit_test.h"
#include "game/hazards/chains/chain.h"

namespace crumple {

/// Cuts a chain where a swipe crosses it, unless something else is in the way, and draws the swipe. While the camera
/// tours the map, a finger only looks around.
class CutMouse final : public Component {
public:
    static void describe(Schema<CutMouse>& schema) { schema.field("line", &CutMouse::line).required(); }

private:
    void update() override {
        const Touch* touch = input().primaryTouch();
        const Camera* camera = Camera::main();
        if (!touch || touch->ended || !camera || onTour(*camera)) {
            cutOn = false;
        } else {
            currentMouse = camera->screenToWorld(touch->position);
            if (touch->began) {
                // A finger on the joystick or a button is no blade, though the map flies past beneath it.
                cutOn = !hitTest(touch->start);
                oldMouse = currentMouse;
            }
        }
        const bool swiping = cutOn && oldMouse != currentMouse;
        line->setEnabled(swiping);
        if (swiping) cut();
        oldMouse = currentMouse;
    }

    static bool onTour(const Camera& camera) {
        const auto* cinematics = camera.object().find<CameraCinematics>();
        return cinematics && cinematics->isPlaying();
    }

    void cut() {
        if (const auto hit = physics().linecast(oldMouse, currentMouse)) Chain::CutMe(hit->collider->object());
        const Transform& frame = line->object().transform();
        line->points = {frame.undo(currentMouse), frame.undo(oldMouse)};
    }

    Ref<Line> line;
    bool cutOn = false;
    Vec2 oldMouse, currentMouse;
};

CRUMPLE_COMPONENT(CutMouse);

}  // namespace crumple
