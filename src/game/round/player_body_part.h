#pragma once

#include "engine/graphics/picture.h"
#include "game/shared/body_part.h"

namespace crumple {

/// A body part of the player's figure in a single-player round or the home screen's intro.
class CollisionControl final : public BodyPart {
public:
    static void describe(Schema<CollisionControl>& schema);

    /// A hit of no force, on this part and then on every other.
    void _TakeDame();

private:
    void onCreated() override;
    void start() override;
    void onCollisionStay(const Collision& collision) override;
    void score(int points) override;
    void showImpact(const Hit& hit, const Collision& collision) override;
    void announceBreak() override;

    std::vector<Picture> sprites;  ///< By character.
    Layer vehicleLayer;
    bool isIntro = false;  ///< It bruises and breaks, but scores nothing, makes no sound and never slows time.
};

/// Dresses the one piece of the figure that has no joint, and so no `CollisionControl`: its hips.
class Costume final : public Component {
public:
    static void describe(Schema<Costume>& schema);

private:
    void start() override;

    std::vector<Picture> sprites;
};

}  // namespace crumple
