/*
 * Takes 150 cells from the slab of a 200-byte type and checks that they are aligned, distinct and
 * do not overlap, then that a returned cell is the next one handed out.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/slab.h"

namespace crumple {
namespace {

struct Piece {
    std::byte bytes[200];
};

TEST(Slab, HandsOutCellsThatEachStartALineOfTheCacheAndTakesThemBack) {
    // More than a block's worth, so that the slab grows.
    std::vector<void*> taken;
    for (int i = 0; i < 150; ++i) taken.push_back(Slab<Piece>::take(sizeof(Piece)));
    // The set sorts the addresses, so comparing neighbours is enough to rule out an overlap.
    std::set<std::uintptr_t> starts;
    for (void* place : taken) {
        const auto start = reinterpret_cast<std::uintptr_t>(place);
        EXPECT_EQ(start % kCacheLine, 0u);
        starts.insert(start);
    }
    ASSERT_EQ(starts.size(), taken.size());
    for (auto a = starts.begin(), b = std::next(a); b != starts.end(); ++a, ++b) EXPECT_GE(*b - *a, sizeof(Piece));

    Slab<Piece>::give(taken.back());
    EXPECT_EQ(Slab<Piece>::take(sizeof(Piece)), taken.back());
    for (void* place : taken) Slab<Piece>::give(place);
}

}  // namespace
}  // namespace crumple
