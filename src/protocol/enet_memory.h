#pragma once

#include <enet/enet.h>

namespace crumple {

/// What ENet allocates with. It asks for a few small blocks for every datagram, a batch at a time, which is more than
/// the C library keeps at hand, so each thread keeps the blocks it is given back, by size, for its next requests. Under
/// the address sanitizer it is the C library's, so that what ENet holds is watched too.
const ENetCallbacks& enetMemory();

}  // namespace crumple
