#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace crumple {

/// A hazard that has something to put right for each new figure. It needs no wiring: every one in the scene is found.
class Trap : public Component {
public:
    /// To be called after each spawn.
    static void restartAll();

private:
    virtual void restart() = 0;
};

/// The top-level objects that a trap has made, and must not leave behind.
using Shots = std::vector<Ref<Object>>;

/// The first that is there and switched off, or null.
Object* firstInactive(const Shots& shots);
void destroyAll(Shots& shots);

bool isBodyPart(const Collider& collider);
/// Drops a sound that comes right after another one, so that a volley rattles rather than roars.
void playSparingly(Sound sound);

}  // namespace crumple
