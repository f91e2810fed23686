#pragma once

#include "engine/scene/template.h"
#include "game/hazards/traps/trap.h"

namespace crumple {

class EffectTNT;

/// Drops a set of meteors, one at a time, while the round plays. Each new figure gets a new set.
class MeteorScript final : public Trap {
public:
    static void describe(Schema<MeteorScript>& schema);

    void _Start();
    void RemoveMetes() { destroyAll(metes); }

private:
    void onEnabled() override { _Start(); }
    void onDisabled() override { RemoveMetes(); }
    void restart() override { _Start(); }
    void update() override;

    std::vector<Ref<Object>> pointSpawn;
    Template meteo;
    int number = 0;
    float secondsDrop = 0;
    Shots metes;
    float timer = 0;
};

/// A meteor: it explodes on whatever it meets first.
class MeteoChil final : public Component {
public:
    static void describe(Schema<MeteoChil>& schema);

private:
    void onCollisionEnter(const Collision&) override;

    Ref<EffectTNT> tnt;
};

}  // namespace crumple
