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
            // From the end inside, whichever way the polygon goes, so that two triangles that share the edge, each
            // going along it the other way, meet at the very same point: a hair apart, a pixel under both may be
            // filled by both, or by neither.
            const DrawList::Vertex& in = inside(from) ? from : to;
            const DrawList::Vertex& out = inside(from) ? to : from;
            DrawList::Vertex cut =
                between(in, out, (edge - in.position[axis]) / (out.position[axis] - in.position[axis]));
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
