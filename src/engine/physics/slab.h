#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <vector>

namespace crumple {

/// Memory for the objects of one class that a step goes through one after the other, in the order in which they were
/// made. Blocks keep them side by side, so that a pass over them reads memory in order, rather than wherever the heap
/// has put each one. For the main thread only.
template <class T>
class Slab {
public:
    static void* take(std::size_t size) {
        assert(size == sizeof(T));
        State& state = shared();
        if (!state.free) state.grow();
        Cell* cell = state.free;
        state.free = cell->next;
        return cell;
    }

    static void give(void* place) {
        if (!place) return;
        State& state = shared();
        auto* cell = static_cast<Cell*>(place);
        cell->next = state.free;
        state.free = cell;
    }

private:
    static constexpr std::size_t kCellsInABlock = 64;

    union Cell {
        Cell* next;
        alignas(T) std::byte bytes[sizeof(T)];
    };

    struct State {
        void grow() {
            blocks.push_back(std::make_unique<Cell[]>(kCellsInABlock));
            // Handed out from the start of the block.
            for (std::size_t i = kCellsInABlock; i-- > 0;) give(&blocks.back()[i]);
        }

        std::vector<std::unique_ptr<Cell[]>> blocks;
        Cell* free = nullptr;
    };

    /// Never freed, so that nothing freed late in the program's exit outlives it.
    static State& shared() {
        static State& state = *new State;
        return state;
    }
};

}  // namespace crumple
