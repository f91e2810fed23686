#include "engine/graphics/drawable.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/shared/numbers.h"
#include "game/shared/player_color.h"
#include "game/shell/color_picker.h"
#include "services/preferences/preferences.h"

namespace crumple {

/// Tells the colour picker beside it the player's colour, and stores the one that is picked.
class ObjectColor final : public Component {
public:
    static void describe(Schema<ObjectColor>& schema) {
        schema.action("OnGetColor", &ObjectColor::OnGetColor);
        schema.action("OnSetColor", &ObjectColor::OnSetColor);
    }

private:
    void OnGetColor() { object().get<ColorPicker>().NotifyColor(playerColor()); }

    void OnSetColor(Color color) {
        for (const auto& [key, channel] : {std::pair{"ColorR", color.r}, {"ColorG", color.g}, {"ColorB", color.b}}) {
            preferences().setInt(key, roundToInt(channel * 255));
        }
        preferences().flush();
        world().loadScene("Home");
    }
};

/// Paints what is drawn on its object in the player's colour.
class PaintedInPlayerColor : public Component {
    void start() override { object().get<Drawable>().color = playerColor(); }
};

class SetColorImg final : public PaintedInPlayerColor {};
class SetColorSprite final : public PaintedInPlayerColor {};
class SetColorTx final : public PaintedInPlayerColor {};

CRUMPLE_COMPONENT(ObjectColor);
CRUMPLE_COMPONENT(SetColorImg);
CRUMPLE_COMPONENT(SetColorSprite);
CRUMPLE_COMPONENT(SetColorTx);

}  // namespace crumple
