/*
 * Routes ENet's allocations and releases to the block pool through one constant callback table.
 */
#include "protocol/enet_memory.h"

#include "engine/base/block_pool.h"

namespace crumple {
namespace {

void* ENET_CALLBACK allocate(std::size_t size) {
    return blockPool::take(size);
}

void ENET_CALLBACK release(void* memory) {
    blockPool::give(memory);
}

// The null third entry leaves ENet's own out-of-memory handler in place.
constexpr ENetCallbacks kPooled{allocate, release, nullptr};

}  // namespace

const ENetCallbacks& enetMemory() {
    return kPooled;
}

}  // namespace crumple
