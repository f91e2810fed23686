#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/sub_steps.h"

namespace crumple {

/// The impulse of every joint in each of the sub-steps remembered, kept by sub-step: recording one writes a run of
/// memory, where a history inside each joint took a line of every joint, and made each joint twice as large.
class Impulses {
public:
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};

    Impulses() { grow(kFirstColumns); }

    /// A column for one joint, empty.
    std::uint32_t add();
    void remove(std::uint32_t column) { free_.push_back(column); }
    void clear(std::uint32_t column);

    /// The impulses of every column in one sub-step.
    Vec2* row(std::uint64_t subStep) { return &cells_[subStep % SubSteps::kRemembered * columns_]; }
    Vec2 at(std::uint64_t subStep, std::uint32_t column) const {
        return cells_[subStep % SubSteps::kRemembered * columns_ + column];
    }

private:
    /// More joints than the busiest map has, so that a round needs no more room.
    static constexpr std::uint32_t kFirstColumns = 256;

    void grow(std::uint32_t columns);

    std::uint32_t columns_ = 0;
    std::vector<Vec2> cells_;
    std::vector<std::uint32_t> free_;
};

inline std::uint32_t Impulses::add() {
    if (free_.empty()) grow(2 * columns_);
    const std::uint32_t column = free_.back();
    free_.pop_back();
    clear(column);
    return column;
}

inline void Impulses::clear(std::uint32_t column) {
    for (int subStep = 0; subStep < SubSteps::kRemembered; ++subStep) cells_[subStep * columns_ + column] = {};
}

inline void Impulses::grow(std::uint32_t columns) {
    std::vector<Vec2> cells(std::size_t{columns} * SubSteps::kRemembered);
    for (std::size_t subStep = 0; subStep < SubSteps::kRemembered; ++subStep) {
        std::copy_n(cells_.begin() + subStep * columns_, columns_, cells.begin() + subStep * columns);
    }
    cells_ = std::move(cells);
    // Handed out from the lowest, so that joints made together write side by side.
    for (std::uint32_t column = columns; column-- > columns_;) free_.push_back(column);
    columns_ = columns;
}

}  // namespace crumple
