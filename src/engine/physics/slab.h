#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/physics/prefetch.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace crumple {

/// Memory for the objects of one class that a step goes through one after the other, in the order in which they were
/// made. Blocks keep them side by side, so that a pass over them reads memory in order, rather than wherever the heap
/// has put each one, and each starts a line of the cache, so that what a pass reads first of one is one line. For the
/// main thread only.
template <class T>
class Slab {
public:
    static void* take(std::size_t size) {
        assert(size == sizeof(T));
        State& state = shared();
        if (!state.free) state.grow();
        Cell* cell = state.free;
        guard(cell, false);
        state.free = cell->next;
        return cell;
    }

    static void give(void* place) {
        if (!place) return;
        State& state = shared();
        auto* cell = static_cast<Cell*>(place);
        cell->next = state.free;
        state.free = cell;
        guard(cell, true);
    }

private:
    static constexpr std::size_t kCellsInABlock = 64;

    union Cell;

    /// Lets the address sanitizer still catch a use of a freed object, as it would on the heap.
    static void guard([[maybe_unused]] Cell* cell, [[maybe_unused]] bool freed) {
#if defined(__SANITIZE_ADDRESS__)
        if (freed) {
            ASAN_POISON_MEMORY_REGION(cell, sizeof(Cell));
        } else {
            ASAN_UNPOISON_MEMORY_REGION(cell, sizeof(Cell));
        }
#endif
    }

    union alignas(kCacheLine) Cell {
        Cell* next;
        alignas(T) std::byte bytes[sizeof(T)];
    };

    struct State {
        void grow() {
            // Aligned here rather than by `new`, which would take aligned memory past the ordinary allocator.
            constexpr std::size_t kCells = sizeof(Cell) * kCellsInABlock;
            std::size_t room = kCells + kCacheLine;
            void* start = blocks.emplace_back(std::make_unique<std::byte[]>(room)).get();
            auto* cells = static_cast<Cell*>(std::align(kCacheLine, kCells, start, room));
            // Handed out from the start of the block.
            for (std::size_t i = kCellsInABlock; i-- > 0;) give(new (&cells[i]) Cell);
        }

        std::vector<std::unique_ptr<std::byte[]>> blocks;
        Cell* free = nullptr;
    };

    /// Never freed, so that nothing freed late in the program's exit outlives it.
    static State& shared() {
        static State& state = *new State;
        return state;
    }
};

}  // namespace crumple
