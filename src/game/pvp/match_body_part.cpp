/*
 * Ties the parts of a networked figure to the player who owns it. Hits are turned into points only
 * on the owner's machine, while the look is taken on every machine from the kSkin that the owner
 * has published.
 */
#include "game/pvp/match_body_part.h"

#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "game/pvp/match_ragdoll.h"
#include "game/pvp/match_tally.h"
#include "game/shared/character.h"
#include "game/shared/file_setup.h"
#include "game/shared/numbers.h"
#include "game/shared/round_state.h"
#include "services/multiplayer/multiplayer.h"
#include "services/multiplayer/network_view.h"

namespace crumple {

CRUMPLE_COMPONENT(CollisionControlPVP);
CRUMPLE_COMPONENT(PlayerAvatarLobby);

void CollisionControlPVP::score(int points) {
    // The cast is unchecked, so this part may only sit on a figure moved by PlayerMovementPVP.
    // Points from before the launch press or after the end are dropped.
    if (!static_cast<PlayerMovementPVP&>(*movement).isMine() || !BadLogic::playing) return;
    multiplayer().addScore(points);
    ScoreManagerPVP::Instance->SetScore(points);
}

void PlayerAvatarLobby::describe(Schema<PlayerAvatarLobby>& schema) {
    schema.field("sprites", &PlayerAvatarLobby::sprites).check(oneForEach<kCharacterCensus>());
}

void PlayerAvatarLobby::start() {
    PV = object().findInParents<NetworkView>();
    // Each sprite of a figure runs this, and the comparison keeps them from publishing the same
    // choice again. An unset property differs from any character, so the first one publishes.
    if (multiplayer().localPlayer().get<int>(property::kSkin) != selectedCharacter())
        multiplayer().setProperty(property::kSkin, selectedCharacter());
    OnPlayerChangeSprite();
    // The other player's choice may come after their figure.
    multiplayer().propertiesChanged.connect(*this, [this](const Player&, const Properties& changed) {
        if (changed.contains(property::kSkin) && running()) OnPlayerChangeSprite();
    });
}

void PlayerAvatarLobby::OnPlayerChangeSprite() {
    const Player* player = PV->owner();
    const auto published = player ? player->get<int>(property::kSkin) : std::nullopt;
    // Nothing published yet: the sprite stays as it is until propertiesChanged brings the choice.
    if (!published) return;
    // The other game may have characters that this one has not, which show as the first.
    const int character = indexWithin(sprites, *published);
    const BodyPart* part = object().find<BodyPart>();
    Sprite& spr = object().get<Sprite>();
    spr.image = sprites[character];
    // A sprite without a BodyPart counts as not hidden.
    spr.color = PV->object().get<FileSetup>().bodyColor(character, part && part->HidenBody);
}

}  // namespace crumple
