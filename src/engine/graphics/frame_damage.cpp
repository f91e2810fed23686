/*
 * Reduces a frame to one digest per cell of the screen and one per triangle, and compares them
 * with those of the frame before. `plan` comes first for each frame: it digests the list, merges
 * the changed cells into boxes, counts the leading and trailing triangles that stayed the same,
 * and then keeps this frame's digests for the next comparison. `cut`, `costFrom`, `costOf`,
 * `handOver` and `coverOf` work from what the last `plan` left behind, so the ones that take a
 * list need the same list that was planned. Costs are counted in pixels of fill, so that
 * triangles, passes and pixels can be added up.
 */
#include "engine/graphics/frame_damage.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <span>

#include "engine/graphics/vertex_clip.h"

namespace crumple {
namespace {

// Odd, so multiplying by it modulo 2^64 maps no two digests to the same one.
constexpr std::uint64_t kPrime = 0x100000001b3;

// Depends on order, since the digest so far is shifted into the sum: the same values mixed in
// another order give another result. For a given digest, two different values never give the same
// one.
std::uint64_t mix(std::uint64_t digest, std::uint64_t value) {
    digest ^= value + 0x9e3779b97f4a7c15 + (digest << 6) + (digest >> 2);
    return digest * kPrime;
}

// Reads the raw bytes, so `Plain` must be trivially copyable and free of padding. A size that is
// no multiple of four is filled up with zero bytes: 5 bytes take two words.
template <class Plain>
std::uint64_t digestOf(const Plain& value, std::uint64_t digest = 0) {
    std::array<std::uint32_t, (sizeof value + 3) / 4> words{};
    std::memcpy(words.data(), &value, sizeof value);
    for (const std::uint32_t word : words) digest = mix(digest, word);
    return digest;
}

/// Spreads every bit of a word over all of the digest's.
std::uint64_t scramble(std::uint64_t word) {
    // Each step can be undone, the shifts because they pass half the word and the products because
    // their factors are odd, so different words stay different.
    word ^= word >> 33;
    word *= 0xff51afd7ed558ccd;
    word ^= word >> 33;
    word *= 0xc4ceb9fe1a85ec53;
    return word ^ (word >> 33);
}

/// Of a vertex's bytes, taken as three words that are each scrambled on their own, so that no step waits for the one
/// before: mixed in one by one, the digests of Home's vertices took a quarter of its plan.
std::uint64_t digestOf(const DrawList::Vertex& vertex) {
    static_assert(sizeof vertex == 20, "a vertex has no padding, which would be digested as it happens to be");
    std::array<std::uint64_t, 2> words{};
    std::uint32_t last = 0;
    std::memcpy(words.data(), &vertex, sizeof words);
    std::memcpy(&last, reinterpret_cast<const char*>(&vertex) + sizeof words, sizeof last);
    // Each word has its own constant and factor, so that two equal words do not cancel out in the
    // xor and swapped words change the digest.
    return scramble(words[0] ^ 0x9e3779b97f4a7c15) ^ (scramble(words[1] ^ 0x632be59bd9b4e019) * 3) ^
           (scramble(last ^ 0x85ebca6b27d4eb2f) * 5);
}

Bounds boundsOf(const DrawList::Vertex& a, const DrawList::Vertex& b, const DrawList::Vertex& c) {
    return {glm::min(glm::min(a.position, b.position), c.position),
            glm::max(glm::max(a.position, b.position), c.position)};
}

// Boxes that do not overlap give one whose min lies beyond its max: 0 to 10 and 20 to 30 give 20
// to 10. Check the result with `empty` before use.
Bounds meet(const Bounds& a, const Bounds& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// Asks for what a full box has and negates it, so that a box with a NaN edge counts as empty, as
// does one without width or height.
bool empty(const Bounds& box) {
    return !(box.max.x > box.min.x && box.max.y > box.min.y);
}

/// Of a polygon in pixels.
double areaOf(std::span<const DrawList::Vertex> polygon) {
    // Twice the signed area, whose sign follows the winding. For (0,0), (4,0), (0,3) the terms are
    // 0, 12 and 0, so the area is 6.
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i].position, b = polygon[(i + 1) % polygon.size()].position;
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

/// Of a triangle, in pixels: the same sums as `areaOf`, in the same order.
double areaOf(Vec2 a, Vec2 b, Vec2 c) {
    const auto cross = [](Vec2 p, Vec2 q) { return static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y; };
    double twice = 0;
    twice += cross(a, b);
    twice += cross(b, c);
    twice += cross(c, a);
    return std::abs(twice) / 2;
}

/// What a triangle covers of a box, in pixels. `covered` is the triangle's bounds.
double seenArea(const DrawList::Vertex& a, const DrawList::Vertex& b, const DrawList::Vertex& c, const Bounds& covered,
                const Bounds& box, std::vector<DrawList::Vertex>& polygon, std::vector<DrawList::Vertex>& spare) {
    // A triangle that lies wholly within the box needs no cutting, which saves going through the
    // two buffers.
    if (covered.min.x >= box.min.x && covered.min.y >= box.min.y && covered.max.x <= box.max.x &&
        covered.max.y <= box.max.y) {
        return areaOf(a.position, b.position, c.position);
    }
    polygon.assign({a, b, c});
    cutTo(box, polygon, spare);
    return polygon.size() >= 3 ? areaOf(polygon) : 0;
}

}  // namespace

// Each call compares with the call before it and then takes its place, so call it once per frame.
FrameDamage::Plan FrameDamage::plan(const DrawList& list, int generation, bool kept) {
    const Vec2 size = list.target().size();
    // Rounded up, so the last column and row may reach past the target: 1280x720 takes 40 columns
    // and 23 rows, the last of them half outside.
    const int columns = std::max(1, static_cast<int>(std::ceil(size.x / kCell)));
    const int rows = std::max(1, static_cast<int>(std::ceil(size.y / kCell)));
    // False at the first call, when `columns_` is still 0 and `columns` is at least 1.
    const bool comparable = columns == columns_ && rows == rows_ && generation == generation_;
    columns_ = columns;
    rows_ = rows;
    generation_ = generation;
    digest(list);

    // Frames that cannot be compared count as changed all over. That makes the plan whole, so
    // `changedAreas` never reads last cells of another size.
    std::size_t changed = cells_.size();
    if (comparable) {
        changed = 0;
        for (std::size_t i = 0; i < cells_.size(); ++i) changed += cells_[i] != lastCells_[i];
    }
    Plan plan;
    plan.changedCells = static_cast<int>(changed);
    plan.cells = static_cast<int>(cells_.size());
    // Of 920 cells, 276 changed ones are still drawn as parts, and 277 make the frame whole.
    plan.whole = changed > kMostChangedShare * cells_.size();
    areas_.clear();
    if (!plan.whole && changed > 0) areas_ = changedAreas(size);
    plan.fresh = !plan.whole && !kept;
    // `areas_` keeps the changed boxes even when the plan asks for the whole target, since `cut`
    // works from `areas_`.
    plan.changed = plan.fresh ? std::vector{list.target()} : areas_;
    if (comparable) {
        // From triangles A B C D to A B X D, the lead is 2 and the tail 1, so `stillLead` is 6
        // indices and `stillTail` 3. Bounding their sum by the shorter frame keeps a triangle from
        // being counted in both.
        const std::size_t shorter = std::min(triangles_.size(), lastTriangles_.size());
        std::size_t lead = 0;
        double filled = 0;
        while (lead < shorter && triangles_[lead] == lastTriangles_[lead]) filled += fills_[lead++];
        plan.stillLead = static_cast<int>(3 * lead);
        plan.stillLeadScreens = static_cast<float>(filled / (size.x * size.y));
        std::size_t tail = 0;
        while (lead + tail < shorter &&
               triangles_[triangles_.size() - 1 - tail] == lastTriangles_[lastTriangles_.size() - 1 - tail]) {
            ++tail;
        }
        plan.stillTail = static_cast<int>(3 * tail);
    }
    screenPixels_ = static_cast<double>(size.x) * size.y;
    // Running sums, so that the fill of any range is one subtraction: fills of 5, 0 and 7 give 0,
    // 5, 5, 12.
    filled_.assign(1, 0.0);
    for (const float fill : fills_) filled_.push_back(filled_.back() + fill);
    // Only now, as the comparisons above need both frames. What lands in `cells_` and `triangles_`
    // is old and is overwritten by the next `digest`.
    lastCells_.swap(cells_);
    lastTriangles_.swap(triangles_);
    return plan;
}

// The box must already be cut to the target. A box that ends at x 1280 would touch column 40 of 0
// to 39, hence the limit. One that ends on an inner line, such as 64, also counts the cell beyond
// it.
FrameDamage::Cells FrameDamage::cellsOf(const Bounds& box) const {
    return {static_cast<int>(box.min.x) / kCell, std::min(columns_ - 1, static_cast<int>(box.max.x) / kCell),
            static_cast<int>(box.min.y) / kCell, std::min(rows_ - 1, static_cast<int>(box.max.y) / kCell)};
}

void FrameDamage::digest(const DrawList& list) {
    const std::uint64_t background = digestOf(list.background);
    // Cells start from the background, so a new background changes even those that nothing is
    // drawn over.
    cells_.assign(static_cast<std::size_t>(columns_) * rows_, background);
    triangles_.clear();
    fills_.clear();
    vertexDigests_.clear();
    // Once per vertex, as triangles that share a vertex through the indices then share its digest.
    for (const DrawList::Vertex& vertex : list.vertices) vertexDigests_.push_back(digestOf(vertex));

    const Bounds target = list.target();
    for (std::size_t b = 0; b < list.batches.size(); ++b) {
        const DrawList::Batch& batch = list.batches[b];
        const int end = DrawList::Batch::endOf(list.batches, b, static_cast<int>(list.indices.size()));
        const Bounds clip = meet(list.toTarget(batch.clip), target);
        // The clip goes in as met with the target, so a clip that changes only outside the target
        // changes nothing.
        const std::uint64_t state = digestOf(clip, mix(batch.page, batch.sampled));
        for (int i = batch.firstIndex; i + 2 < end; i += 3) {
            const int a = list.indices[i], bb = list.indices[i + 1], c = list.indices[i + 2];
            const Bounds whole = boundsOf(list.vertices[a], list.vertices[bb], list.vertices[c]);
            const Bounds covered = meet(whole, clip);
            // The background is the first thing that each frame draws.
            const std::uint64_t triangle =
                mix(mix(mix(mix(state, vertexDigests_[a]), vertexDigests_[bb]), vertexDigests_[c]), background);
            triangles_.push_back(triangle);
            // A triangle that shows nothing still gets its digest and a fill of zero, so that
            // `triangles_` and `fills_` stay in step with the indices.
            if (empty(covered)) {
                fills_.push_back(0);
                continue;
            }
            // Takes the uncut bounds, not `covered`: only they tell whether the triangle itself
            // lies within the clip.
            fills_.push_back(static_cast<float>(
                seenArea(list.vertices[a], list.vertices[bb], list.vertices[c], whole, clip, polygon_, spare_)));
            // Goes by the triangle's bounds, so a cell in a corner that a slanted triangle misses
            // may count as changed, but one that it reaches is not left out.
            const auto [left, right, top, bottom] = cellsOf(covered);
            for (int row = top; row <= bottom; ++row) {
                std::uint64_t* cell = &cells_[static_cast<std::size_t>(row) * columns_];
                // Each step is one to one, so a cell that differs in one triangle differs at the end.
                for (int column = left; column <= right; ++column) cell[column] = (cell[column] ^ triangle) * kPrime;
            }
        }
    }
}

std::vector<Bounds> FrameDamage::changedAreas(Vec2 size) {
    // Runs of changed cells along each row, merged with the same run in the rows below.
    struct Open {
        // `right` is exclusive here, unlike in `Cells`.
        int left, right, top;
    };
    std::vector<Bounds> areas;
    std::vector<Open> open, next;
    areaOfCell_.assign(cells_.size(), -1);
    // Turns a run into a box over the rows from `top` to `bottom - 1`. Its cells are given the
    // index that the box is about to take in `areas`, so they are noted before it is added.
    const auto close = [&](const Open& run, int bottom) {
        for (int row = run.top; row < bottom; ++row) {
            const auto line = areaOfCell_.begin() + static_cast<std::ptrdiff_t>(row) * columns_;
            std::fill(line + run.left, line + run.right, static_cast<int>(areas.size()));
        }
        areas.push_back(
            {Vec2(run.left, run.top) * float(kCell), glm::min(Vec2(run.right, bottom) * float(kCell), size)});
    };
    // Goes one row past the last, where no run is found, so that the runs still open are closed.
    // With columns 2 and 3 changed in rows 1 and 2, and 2 to 4 in row 3, the first run closes at
    // row 3 as x 64 to 128, y 32 to 96, and a new one opens.
    for (int row = 0; row <= rows_; ++row) {
        next.clear();
        for (int column = 0; row < rows_ && column < columns_;) {
            const auto differs = [&](int c) {
                const std::size_t i = static_cast<std::size_t>(row) * columns_ + c;
                return cells_[i] != lastCells_[i];
            };
            if (!differs(column)) {
                ++column;
                continue;
            }
            const int left = column;
            while (column < columns_ && differs(column)) ++column;
            const auto same =
                std::ranges::find_if(open, [&](const Open& o) { return o.left == left && o.right == column; });
            next.push_back({left, column, same != open.end() ? same->top : row});
            if (same != open.end()) same->right = -1;  // carried on
        }
        for (const Open& run : open) {
            if (run.right >= 0) close(run, row);
        }
        open.swap(next);
    }
    return areas;
}

int FrameDamage::handOver(int from, int to, double filledBefore) const {
    const int triangles = static_cast<int>(filled_.size()) - 1;
    const int first = std::clamp(from / 3, 0, triangles), end = std::clamp(to / 3, first, triangles);
    // The first part is filled while the second is given, so the gain is the shorter of the two: the first grows
    // with each triangle, the second shrinks, and the best lies where they cross.
    const auto gain = [&](int at) {
        return std::min(filledBefore + filled_[at] - filled_[first], static_cast<double>(end - at) * kTrianglePixels);
    };
    // Finds the first triangle by which the fill so far is no less than the cost of giving the
    // rest. `filled_` never falls, so halving the range works.
    int low = first, high = end;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (filledBefore + filled_[middle] - filled_[first] < static_cast<double>(end - middle) * kTrianglePixels) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    // The crossing may lie between two triangles. With fills of 100 and 5000, the search ends at
    // 2, where nothing is left to give and the gain is 0, while 1 gains 100.
    const int at = low > first && gain(low - 1) > gain(low) ? low - 1 : low;
    // Neither part may be empty. At 1280x720 the gain must reach 580,608 pixels, so at least 646
    // triangles must be left for the second part.
    const bool worth =
        (at > first || filledBefore > 0) && at < end && gain(at) >= kLeastHandOverScreens * screenPixels_;
    return worth ? 3 * at : to;
}

double FrameDamage::costFrom(int from) const {
    const std::size_t triangles = filled_.size() - 1;
    const std::size_t first = std::min(static_cast<std::size_t>(std::max(from, 0)) / 3, triangles);
    // A start past the last triangle costs nothing, and a negative one counts as 0.
    return static_cast<double>(triangles - first) * kTrianglePixels + filled_.back() - filled_[first];
}

// In the same unit as `costFrom`, so the two can be weighed against each other. The pass alone
// adds 322,560 pixels at 1280x720, however few the pieces.
double FrameDamage::costOf(const Pieces& pieces) const {
    return static_cast<double>(pieces.indices.size() / 3) * kTrianglePixels + pieces.fill +
           kPassScreens * screenPixels_;
}

void FrameDamage::coverOf(const DrawList& list, int from, std::vector<Bounds>& into) const {
    std::vector<bool> touched(static_cast<std::size_t>(columns_) * rows_);
    const Bounds target = list.target();
    // Run twice: first to mark the cells touched, then, once the boxes are made, to find how much
    // of each is reached.
    const auto forEachCovered = [&](const auto& take) {
        for (std::size_t b = 0; b < list.batches.size(); ++b) {
            const DrawList::Batch& batch = list.batches[b];
            const int end = DrawList::Batch::endOf(list.batches, b, static_cast<int>(list.indices.size()));
            const Bounds clip = meet(list.toTarget(batch.clip), target);
            for (int i = std::max(batch.firstIndex, from); i + 2 < end; i += 3) {
                const Bounds covered = meet(boundsOf(list.vertices[list.indices[i]], list.vertices[list.indices[i + 1]],
                                                     list.vertices[list.indices[i + 2]]),
                                            clip);
                if (!empty(covered)) take(covered);
            }
        }
    };
    forEachCovered([&](const Bounds& covered) {
        const auto [left, right, top, bottom] = cellsOf(covered);
        for (int row = top; row <= bottom; ++row) {
            const auto line = touched.begin() + static_cast<std::ptrdiff_t>(row) * columns_;
            // `right` is inclusive, while the end of a fill is not, hence the 1.
            std::fill(line + left, line + right + 1, true);
        }
    });
    // A run of cells that the row above has the same is the same box grown down: each box costs the copy two
    // triangles, and Home's buttons take 7 boxes where they take 26 runs.
    into.clear();
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_;) {
            const auto at = [&](int c) { return touched[static_cast<std::size_t>(row) * columns_ + c]; };
            if (!at(column)) {
                ++column;
                continue;
            }
            const int left = column;
            while (column < columns_ && at(column)) ++column;
            const Bounds run{Vec2(left, row) * float(kCell),
                             glm::min(Vec2(column, row + 1) * float(kCell), target.size())};
            // Only a box that reaches the row above ends where this run begins.
            const auto above = std::ranges::find_if(into, [&](const Bounds& box) {
                // Comparing floats exactly works here, as equal cell lines come from the same
                // sums.
                return box.max.y == run.min.y && box.min.x == run.min.x && box.max.x == run.max.x;
            });
            if (above != into.end()) {
                above->max.y = run.max.y;
            } else {
                into.push_back(run);
            }
        }
    }
    // Each box then shrinks to what the triangles reach of it, on whole pixels, so that the copy fills no more than
    // they would: Home's buttons reach a fifth of the screen, where the cells that they touch take more than a quarter.
    std::vector<Bounds> reach(
        into.size(), Bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())});
    // `reach` starts inside out, so a box that nothing reaches stays empty. A triangle may widen
    // several boxes, and does so by its bounds.
    forEachCovered([&](const Bounds& covered) {
        for (std::size_t k = 0; k < into.size(); ++k) {
            const Bounds part = meet(covered, into[k]);
            if (!empty(part)) reach[k] = {glm::min(reach[k].min, part.min), glm::max(reach[k].max, part.max)};
        }
    });
    for (std::size_t k = 0; k < into.size(); ++k)
        into[k] = empty(reach[k]) ? Bounds{} : Bounds{glm::floor(reach[k].min), glm::ceil(reach[k].max)};
    // A triangle that ends exactly on a cell line marks the cell beyond without reaching into it,
    // which can leave a box with nothing in it.
    std::erase_if(into, [](const Bounds& box) { return empty(box); });
}

void FrameDamage::cut(const DrawList& list, Pieces& into) const {
    into.vertices.clear();
    into.indices.clear();
    into.batches.clear();
    into.fill = 0;
    // Also the case after a whole plan, when `areaOfCell_` may still be that of an earlier frame.
    if (areas_.empty()) return;
    std::vector<DrawList::Vertex> polygon, spare;
    std::vector<int> met;
    const Bounds target = list.target();
    for (std::size_t b = 0; b < list.batches.size(); ++b) {
        const DrawList::Batch& batch = list.batches[b];
        const int end = DrawList::Batch::endOf(list.batches, b, static_cast<int>(list.indices.size()));
        // Keeps the batch's state, clip included; only its start is counted anew, in the indices
        // of `into`.
        DrawList::Batch piece = batch;
        piece.firstIndex = static_cast<int>(into.indices.size());
        for (int i = batch.firstIndex; i + 2 < end; i += 3) {
            const DrawList::Vertex& a = list.vertices[list.indices[i]];
            const DrawList::Vertex& bb = list.vertices[list.indices[i + 1]];
            const DrawList::Vertex& c = list.vertices[list.indices[i + 2]];
            const Bounds covered = boundsOf(a, bb, c), seen = meet(covered, target);
            if (empty(seen)) continue;
            // The areas that the triangle's cells belong to.
            met.clear();
            const auto [left, right, top, bottom] = cellsOf(seen);
            for (int row = top; row <= bottom; ++row) {
                for (int column = left; column <= right; ++column) {
                    const int area = areaOfCell_[static_cast<std::size_t>(row) * columns_ + column];
                    // Each area is taken once, however many of its cells the triangle touches, or
                    // blended pixels would be drawn twice.
                    if (area >= 0 && std::ranges::find(met, area) == met.end()) met.push_back(area);
                }
            }
            for (const int index : met) {
                const Bounds& area = areas_[index];
                const int first = static_cast<int>(into.vertices.size());
                if (covered.min.x >= area.min.x && covered.min.y >= area.min.y && covered.max.x <= area.max.x &&
                    covered.max.y <= area.max.y) {
                    into.vertices.push_back(a);
                    into.vertices.push_back(bb);
                    into.vertices.push_back(c);
                    addTriangle(into.indices, first, first + 1, first + 2);
                    into.fill += areaOf(std::array{a, bb, c});
                    continue;
                }
                polygon.assign({a, bb, c});
                cutTo(area, polygon, spare);
                if (polygon.size() < 3) continue;
                // A fan around the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4. `first`
                // was read before the corners are added, so it points at the first of them.
                for (int k = 2; k < std::ssize(polygon); ++k)
                    addTriangle(into.indices, first, first + k - 1, first + k);
                into.vertices.insert(into.vertices.end(), polygon.begin(), polygon.end());
                into.fill += areaOf(polygon);
            }
        }
        // A batch with no triangle in the areas is dropped, so that no empty draw is made for it.
        if (std::ssize(into.indices) > piece.firstIndex) into.batches.push_back(piece);
    }
}

}  // namespace crumple
