#include "engine/graphics/vertex_clip.h"

#include <cmath>

namespace crumple {

DrawList::Vertex between(const DrawList::Vertex& a, const DrawList::Vertex& b, float t) {
    DrawList::Vertex v{a.position + (b.position - a.position) * t, {}, a.uv + (b.uv - a.uv) * t};
    for (std::size_t i = 0; i < v.color.size(); ++i)
        v.color[i] = static_cast<std::uint8_t>(std::lround(a.color[i] + (b.color[i] - a.color[i]) * t));
    return v;
}

void cutAt(std::vector<DrawList::Vertex>& polygon, std::vector<DrawList::Vertex>& spare, int axis, float edge,
           bool keepAbove) {
    spare.clear();
    const auto inside = [&](const DrawList::Vertex& v) {
        return keepAbove ? v.position[axis] >= edge : v.position[axis] <= edge;
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const DrawList::Vertex& from = polygon[i];
        const DrawList::Vertex& to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) spare.push_back(from);
        if (inside(from) != inside(to)) {
            DrawList::Vertex cut =
                between(from, to, (edge - from.position[axis]) / (to.position[axis] - from.position[axis]));
            // Rounding must not leave it a hair outside.
            cut.position[axis] = edge;
            spare.push_back(cut);
        }
    }
    polygon.swap(spare);
}

void cutTo(const Bounds& box, std::vector<DrawList::Vertex>& polygon, std::vector<DrawList::Vertex>& spare) {
    for (int axis = 0; axis < 2 && polygon.size() >= 3; ++axis) {
        cutAt(polygon, spare, axis, box.min[axis], true);
        if (polygon.size() >= 3) cutAt(polygon, spare, axis, box.max[axis], false);
    }
}

}  // namespace crumple
