#pragma once

#include <cstddef>

namespace crumple {

/// Memory for what a frame makes and ends by the dozen, routines' frames and their tasks. Each thread keeps the blocks
/// that it is given back, by size, for its next requests, so that a steady game asks the system for none. Under the
/// address sanitizer every block comes from the C library, so that a block used after its end is still caught.
namespace blockPool {

void* take(std::size_t size);
void give(void* block) noexcept;

}  // namespace blockPool

/// Gives a class's objects, or a coroutine's frames as its promise's, pooled memory.
struct Pooled {
    static void* operator new(std::size_t size) { return blockPool::take(size); }
    static void operator delete(void* block) noexcept { blockPool::give(block); }
};

}  // namespace crumple
