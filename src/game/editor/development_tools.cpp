/*
 * Provides two tools for working on scenes: a panel that saves, loads and names the edited scene,
 * and a key that sets off an explosion at the pointer. Each switches itself off on creation unless
 * `editorTools` is set. The panel is drawn and handled in one pass, so a button's action runs
 * right where it is drawn.
 */
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/immediate_gui.h"
#include "game/hazards/explosions/forces.h"
#include "game/shared/round_state.h"
#include "services/scene_save/scene_save_store.h"
#include "services/settings/settings.h"

namespace crumple {

/// A bare panel for saving and restoring the editor's scene. Like the next, it needs the setting `editor_tools`.
class ExampleControlGUI final : public ImmediateGui {
    void onCreated() override { setEnabled(settings().editorTools); }

    void onGui() override {
        GuiBox row{10, 70, 170, 36};
        // The box moves down before it is returned, so the first button sits one row below the
        // starting position. Rows are 6 units apart.
        const auto nextRow = [&row] { return row.top += row.height + 6, row; };
        if (button(nextRow(), open ? "Close" : "Open")) open = !open;
        if (!open) return;

        // The store must be a component of the same object as this panel.
        auto& store = object().get<SceneSaveStore>();
        if (button(nextRow(), "Save Game")) std::ignore = store.save();
        if (button(nextRow(), "Load Game")) store.restore();
        if (button(nextRow(), "Menu")) {
            // The flag is cleared before leaving, so the next scene does not start in customising
            // mode.
            BadLogic::isPlayCustomize = false;
            world().loadScene("Launch");
        }
        label(nextRow(), "File name");
        std::string name = store.saveName();
        // An empty name is not passed on. The store keeps its previous name, and the field starts
        // from that again on the next pass.
        if (textField(nextRow(), name, SavedMapFile::kLongestName) && !name.empty()) store.setSaveName(name);
    }

    bool open = true;
};

/// Sets off a test blast at the pointer when the space bar is pressed.
class ExplosionController final : public Component {
public:
    static void describe(Schema<ExplosionController>& schema) {
        schema.field("Radius", &ExplosionController::Radius);
        schema.field("Power", &ExplosionController::Power);
        schema.field("ExplosionKey", &ExplosionController::ExplosionKey);
    }

private:
    void onCreated() override { setEnabled(settings().editorTools); }

    void update() override {
        // The key is matched by the text it types, and several presses in one frame still cause
        // one blast.
        if (std::ranges::count(input().keystrokes(), ExplosionKey, &Keystroke::text) == 0) return;
        const Vec2 centre = Camera::main()->screenToWorld(input().pointer());
        for (const Collider* collider : physics().overlapCircle(centre, Radius)) {
            // Colliders whose object has no body, such as fixed scenery, are passed over.
            if (Body* body = collider->object().find<Body>())
                Rigidbody2DExtension::AddExplosionForce(*body, Power, centre, Radius);
        }
    }

    float Radius = 10;
    float Power = 2000;
    std::string ExplosionKey = " ";
};

CRUMPLE_COMPONENT(ExampleControlGUI);
CRUMPLE_COMPONENT(ExplosionController);

}  // namespace crumple
