#pragma once

#include "engine/graphics/picture.h"
#include "game/shared/body_part.h"

namespace crumple {

class NetworkView;

/// A body part of a figure in a match. Every copy shows its hits; only the own one scores them.
class CollisionControlPVP final : public BodyPart {
private:
    void score(int points) override;
};

/// Dresses one sprite of a networked figure as the character that its owner has chosen.
class PlayerAvatarLobby final : public Component {
public:
    static void describe(Schema<PlayerAvatarLobby>& schema);

private:
    void start() override;
    void OnPlayerChangeSprite();

    std::vector<Picture> sprites;  ///< By character.
    Ref<NetworkView> PV;
};

}  // namespace crumple
