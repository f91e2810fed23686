#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace crumple {

class CreateObjectPooling;

/// The scene's bursts of dust, splash and coin sparkle.
class DustManager final : public Component {
public:
    static void describe(Schema<DustManager>& schema);
    static inline Ref<DustManager> Instance;

    void play(Vec2 point);
    void playBlood(Vec2 point);
    void playcoinEffect(Vec2 point);

private:
    void start() override { Instance = this; }

    Ref<CreateObjectPooling> obs;
    Ref<CreateObjectPooling> Bloods;
    Ref<CreateObjectPooling> coins;
};

/// Gives a pooled particle effect back once it has played, each time it is handed out.
class DesTroyParticle : public Component {
protected:
    void onEnabled() override;

private:
    void onDisabled() override;
    Routine returnWhenDone();
};

/// The same, for the splash of a hit, which takes the player's colour.
class HitControl final : public DesTroyParticle {
private:
    void onEnabled() override;
};

}  // namespace crumple
