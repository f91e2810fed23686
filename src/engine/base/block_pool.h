#pragma once

#include <cstddef>

namespace crumple {

/// Memory for small blocks that are asked for and given back by the dozen: routines' frames and their tasks, ENet's
/// packets and peers. Each thread keeps the blocks that it is given back, by size, for its next requests, which the C
/// library does not do for as many, so that a steady game or server asks the system for none. Under the address
/// sanitizer every block comes from the C library, so that a block used after its end is still caught.
namespace blockPool {

/// Null if the system has no more.
void* take(std::size_t size) noexcept;
void give(void* block) noexcept;

}  // namespace blockPool

/// Gives a class's objects, or a coroutine's frames as its promise's, pooled memory.
struct Pooled {
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept { blockPool::give(block); }
};

}  // namespace crumple
