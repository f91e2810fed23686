/*
 * Holds what the traps share: the restart of those in the scene, the handling of their shots, the
 * test for a body part and a limit on sounds. The limit is one time stamp for all callers.
 */
#include "game/hazards/traps/trap.h"

#include "engine/base/run_long.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/shell/sound_bank.h"

namespace crumple {
namespace {

constexpr double kSecondsBetweenSounds = 0.07;

RunLong<double> quietUntil;

}  // namespace

void Trap::restartAll() {
    for (Trap* trap : findComponents<Trap>()) trap->restart();
}

Object* firstInactive(const Shots& shots) {
    // A shot may have been destroyed while its entry remains, so that is ruled out before its
    // state is read.
    const auto found = std::ranges::find_if(
        shots, [](const Ref<Object>& shot) { return shot && !shot->destroyed() && !shot->active(); });
    return found == shots.end() ? nullptr : found->get();
}

void destroyAll(Shots& shots) {
    for (const Ref<Object>& shot : shots) {
        if (shot) shot->destroy();
    }
    shots.clear();
}

bool isBodyPart(const Collider& collider) {
    return collider.object().layer() == Layer::named("Player");
}

void playSparingly(Sound sound) {
    const double now = gameTime().now(Pace::real);
    // Of sounds at 0, 0.05 and 0.08 seconds, the second is dropped; it does not prolong the
    // silence, so the third plays.
    if (now < quietUntil) return;
    quietUntil = now + kSecondsBetweenSounds;
    FXSound::THIS().play(sound);
}

}  // namespace crumple
