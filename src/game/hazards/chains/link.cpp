/*
 * Registers the link marker, which reports its object to the chain upon destruction.
 */
#include "game/hazards/chains/link.h"

#include "engine/scene/schema.h"
#include "game/hazards/chains/chain.h"

namespace crumple {

CRUMPLE_COMPONENT(Link);

void Link::onDestroyed() {
    if (chain) chain->removeLinkHandler(object());
}

}  // namespace crumple
