#pragma once

#include <enet/enet.h>

namespace crumple {

/// What ENet allocates with: the block pool, since it asks for a few small blocks for every datagram, a batch at a
/// time, which is more than the C library keeps at hand.
const ENetCallbacks& enetMemory();

}  // namespace crumple
