/*
 * Puts a nickname over each figure that carries a `PlayerManagerName`. That component creates the
 * tag and hands itself over as the target; from then on the tag follows the figure, and destroys
 * itself once the figure is gone.
 */
#include "game/pvp/name_tag.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/pvp/match_state.h"
#include "services/multiplayer/network_view.h"
#include "services/multiplayer/player.h"

namespace crumple::Zorvane {
namespace {

// In world units, added before the conversion to the canvas; `screenOffset` is added after it.
constexpr Vec2 kAboveHips{0, 2};

}  // namespace

CRUMPLE_COMPONENT(PlayerManagerName);
CRUMPLE_COMPONENT(PlayerUIName);

void PlayerManagerName::describe(Schema<PlayerManagerName>& schema) {
    schema.field("tag", &PlayerManagerName::tag).required();
}

void PlayerManagerName::start() {
    instantiate(tag).get<PlayerUIName>().SetTarget(*this);
}

void PlayerUIName::describe(Schema<PlayerUIName>& schema) {
    schema.field("screenOffset", &PlayerUIName::screenOffset);
    schema.field("playerNameText", &PlayerUIName::playerNameText).required();
}

void PlayerUIName::SetTarget(PlayerManagerName& figure) {
    target = figure;
    targetRenderer = figure.object().findInChildren<Sprite>();
    // Without an owner the tag keeps the text and colour of its template.
    if (const Player* owner = figure.object().get<NetworkView>().owner()) {
        playerNameText->text = owner->nickname;
        playerNameText->color = PelminConfig::GetColor(owner->number);
    }
}

void PlayerUIName::onCreated() {
    _canvasGroup = object().get<CanvasGroup>();
    object().setParent(findByName("CanvasFollowing"), Keep::localPlacement);
}

void PlayerUIName::lateUpdate() {
    if (!target) return object().destroy();
    const Camera& camera = *Camera::main();
    // Only the alpha changes, so the tag goes on following its figure out of view and is in place
    // when it returns.
    _canvasGroup->alpha = camera.view().overlaps(targetRenderer->bounds()) ? 1 : 0;
    object().setPosition(Canvas::fromWorld(target->object().position() + kAboveHips) + screenOffset);
}

}  // namespace crumple::Zorvane
