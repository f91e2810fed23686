#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/shell/look.h"

namespace crumple {

/// Tints everything drawn at and below its object by one of the decorator's choices, keeping how transparent it is.
class DecoTint : public Component {
public:
    static void describe(Schema<DecoTint>& schema) { schema.field("CorlorShape", &DecoTint::CorlorShape).atLeast(1); }

protected:
    void tintBy(std::string_view choice, Search search = Search::everything) {
        // Without a list: dust is tinted as it first rises, in play.
        object().forEachInChildren<Drawable>(search, [&](Drawable& drawable) {
            drawable.color = chosenFrom(CorlorShape, choice).withAlpha(drawable.color.a);
        });
    }

private:
    std::vector<Color> CorlorShape;
};

/// Leaves what is hidden alone, such as the handles of a drawn platform.
class DecoPlatformColor final : public DecoTint {
    void onCreated() override { tintBy(kPlatformChoice, Search::activeOnly); }
};

class DecoShapeColor final : public DecoTint {
    void onCreated() override { tintBy(kBackgroundChoice); }
};

/// Gives dust the colour of the ground that it rises from.
class ColorEffect final : public DecoTint {
    void onCreated() override { tintBy(kPlatformChoice); }
};

class DecoBackgroundColor final : public Component {
public:
    static void describe(Schema<DecoBackgroundColor>& schema) {
        schema.field("CorlorBG", &DecoBackgroundColor::CorlorBG).atLeast(1);
    }

private:
    void onCreated() override { object().get<Camera>().background = chosenFrom(CorlorBG, kBackgroundChoice); }

    std::vector<Color> CorlorBG;
};

/// Gives every sprite at and below its object the chosen decoration shape.
class DecoShapeManager final : public Component {
public:
    static void describe(Schema<DecoShapeManager>& schema) {
        schema.field("sprites", &DecoShapeManager::sprites).atLeast(1);
    }

private:
    void onCreated() override {
        for (Sprite* sprite : object().findAllInChildren<Sprite>(Search::everything))
            sprite->image = chosenFrom(sprites, kShapeChoice);
    }

    std::vector<Picture> sprites;
};

/// Trails a target, swinging about the origin on the way.
class bgAutomove final : public Component {
public:
    static void describe(Schema<bgAutomove>& schema) {
        schema.field("target", &bgAutomove::target).required();
        schema.field("smoother", &bgAutomove::smoother);
    }

private:
    void physicsUpdate() override {
        const Vec2 from = object().position(), to = target->position();
        const float t = clamp01(smoother * gameTime().delta());
        const float turn = angleBetween(angleOf(from), angleOf(to));
        object().setPosition(directionOf(angleOf(from) + turn * t) * blend(length(from), length(to), t));
    }

    Ref<Object> target;
    float smoother = 1;
};

CRUMPLE_COMPONENT(DecoPlatformColor);
CRUMPLE_COMPONENT(DecoShapeColor);
CRUMPLE_COMPONENT(ColorEffect);
CRUMPLE_COMPONENT(DecoBackgroundColor);
CRUMPLE_COMPONENT(DecoShapeManager);
CRUMPLE_COMPONENT(bgAutomove);

}  // namespace crumple
