#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/hazards/chains/chain.h"

namespace crumple {

/// Winds a chain in at A and lets it out again to its first length, over and over.
class Winch final : public Component {
public:
    static void describe(Schema<Winch>& schema) {
        schema.field("chain", &Winch::chain).required();
        schema.field("drum", &Winch::drum).required();
        schema.field("speed", &Winch::speed).positive();
        schema.field("fewestLinks", &Winch::fewestLinks).positive();
    }

private:
    static constexpr float kDrumDegreesPerSpeed = 1;

    void start() override { mostLinks_ = chain->linksCount(); }

    void update() override {
        if (chain->linksCount() <= fewestLinks) direction_ = 1;
        if (chain->linksCount() >= mostLinks_) direction_ = -1;
        // A chain coils by the frame, so the winch itself has to heed slow motion and pauses.
        chain->coilASpeed = direction_ * speed * gameTime().scale();
        drum->setLocalRotation(wrapAngle(drum->localRotation() - chain->coilASpeed * kDrumDegreesPerSpeed));
    }

    Ref<Chain> chain;
    Ref<Object> drum;
    float speed = 3;
    int fewestLinks = 3;
    int mostLinks_ = 0;
    float direction_ = -1;
};

CRUMPLE_COMPONENT(Winch);

}  // namespace crumple
