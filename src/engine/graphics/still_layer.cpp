/*
 * Compares each draw list with the one before it, from the end backwards, to find how much of the
 * frame's top can come from a texture. The plan keeps, lengthens or drops that layer according to
 * the unchanged length, then copies the list for the next call to compare with. It therefore has
 * to be given the frames in order, once each.
 */
#include "engine/graphics/still_layer.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cstring>

namespace crumple {
namespace {

bool same(const DrawList::Vertex& a, const DrawList::Vertex& b) {
    // Compares bytes, so 0.0 and -0.0 differ; a false difference only shortens the unchanged end.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

StillLayer::Plan StillLayer::plan(const DrawList& list, int generation) {
    const int count = static_cast<int>(list.indices.size());
    const int unchanged = generation == generation_ ? unchangedIndices(list) : 0;
    const bool whole = count > 0 && unchanged == count && list.background == background_;

    // A layer kept whole has the background in it, so a new background or an index added in front
    // ends it, while a partial one outlives both.
    const bool keptHolds = keptIndices_ > 0 && unchanged >= keptIndices_ && (!keptWhole_ || whole);
    // What changed two frames running may go on changing: keep only what has held still since the frame before last.
    const bool settled = unchanged >= kFewestIndices && unchanged == lastUnchanged_ &&
                         (unchanged == count || paysToKeep(list, count - unchanged));
    Plan plan;
    // With 900 indices kept, 1500 unchanged in two frames running lengthen the layer; 1500 seen
    // once leave the 900 in use.
    if (settled && (!keptHolds || unchanged > keptIndices_)) {
        keptIndices_ = unchanged;
        keptWhole_ = whole;
        plan.redraw = true;
    } else if (!keptHolds) {
        keptIndices_ = 0;
    }
    if (keptIndices_ > 0) {
        plan.kept = true;
        plan.whole = keptWhole_;
        plan.liveIndices = count - keptIndices_;
        plan.area = areaOf(list, plan.liveIndices);
    }

    // Stored last, since the comparison above still needs the previous frame's values.
    lastUnchanged_ = unchanged;
    generation_ = generation;
    background_ = list.background;
    vertices_ = list.vertices;
    indices_ = list.indices;
    batches_ = list.batches;
    return plan;
}

int StillLayer::unchangedIndices(const DrawList& list) const {
    const auto& vertices = list.vertices;
    const auto& indices = list.indices;
    const std::size_t shorter = std::min(vertices.size(), vertices_.size());
    std::size_t sameVertices = 0;
    while (sameVertices < shorter &&
           same(vertices[vertices.size() - 1 - sameVertices], vertices_[vertices_.size() - 1 - sameVertices]))
        ++sameVertices;

    // An index counts if it picks the same vertex, counted from the end, among those that stayed the same.
    const int count = static_cast<int>(indices.size()), lastCount = static_cast<int>(indices_.size());
    const int firstSame = static_cast<int>(vertices.size() - sameVertices);
    // With 104 vertices now and 100 before, the offset is -4: index 30 now must have been 26.
    const int offset = static_cast<int>(vertices_.size()) - static_cast<int>(vertices.size());
    int unchanged = 0;
    while (unchanged < std::min(count, lastCount)) {
        const int index = indices[count - 1 - unchanged];
        if (index < firstSame || index + offset != indices_[lastCount - 1 - unchanged]) break;
        ++unchanged;
    }

    // Batches, walked from the end, must cut the same indices with the same page, sampling and clip.
    int matched = 0;
    auto now = list.batches.rbegin();
    auto before = batches_.rbegin();
    for (; now != list.batches.rend() && before != batches_.rend() && matched < unchanged; ++now, ++before) {
        const int fromEnd = count - now->firstIndex, lastFromEnd = lastCount - before->firstIndex;
        if (now->page != before->page || now->sampled != before->sampled || now->clip != before->clip) break;
        if (fromEnd != lastFromEnd) {
            // Both batches draw alike, so the shorter one's indices still match; beyond them the
            // batches differ.
            matched = std::min(fromEnd, lastFromEnd);
            break;
        }
        matched = fromEnd;
    }
    unchanged = std::min(unchanged, matched);
    // Keeps to whole triangles: 260 matching indices give 258.
    return unchanged - unchanged % 3;
}

bool StillLayer::paysToKeep(const DrawList& list, int firstIndex) const {
    double filled = 0;
    for (std::size_t i = firstIndex; i + 2 < list.indices.size(); i += 3) {
        const Vec2 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position;
        // Overlapping triangles each add their area, whichever way they wind, so the sum measures
        // overdraw.
        filled += std::abs(cross(b - a, list.vertices[list.indices[i + 2]].position - a)) / 2;
    }
    const Vec2 copied = areaOf(list, firstIndex).size();
    // A part of 400 by 300 pixels must have at least 240000 filled.
    return filled >= kOverdrawWorthKeeping * copied.x * copied.y;
}

Bounds StillLayer::areaOf(const DrawList& list, int firstIndex) const {
    // Starts inside out, so that the first point sets both corners.
    Bounds area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (std::size_t i = firstIndex; i < list.indices.size(); ++i) {
        const Vec2 point = list.vertices[list.indices[i]].position;
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    const Bounds target = list.target();
    return {glm::clamp(area.min, target.min, target.max), glm::clamp(area.max, target.min, target.max)};
}

}  // namespace crumple
