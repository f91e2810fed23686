#pragma once

#include <cstddef>

namespace crumple {

constexpr std::size_t kCacheLine = 64;

/// Asks for these from memory without waiting for them. A step reads a little of many objects scattered over the heap,
/// and a frame that has waited for the screen finds few of them in the caches: a pass that asks for what the next pass
/// reads waits for memory once, rather than once for each object.
template <class... T>
void prefetch(const T&... values) {
    (__builtin_prefetch(&values), ...);
}

}  // namespace crumple
