/*
 * Tints a graphic's vertices between two colours just before they are drawn. modifyMesh picks a
 * gradient over the whole mesh or one repeated over each quad, and both end in shade, which
 * multiplies the existing colour.
 */
#include "game/round/gradient_effect.h"

#include "engine/scene/schema.h"

namespace crumple {
namespace {

/// By direction: how far along the gradient each corner of a quad lies, clockwise from its top left.
constexpr float kCorners[4][4] = {{0, 0, 1, 1}, {0, 1, 1, 0}, {0, 0.5f, 1, 0.5f}, {0.5f, 0, 0.5f, 1}};

/// Whatever its opacity, which a fading parent changes and its other channels are multiplied by.
bool hasColor(const DrawList::Vertex& vertex, Color color) {
    const auto [r, g, b, a] = vertex.color;
    // The channels are already multiplied by opacity. For a red of 0.5 at opacity 200 the expected
    // value is 100, and 99 to 101 pass, which allows for rounding.
    return std::max({std::abs(r - color.r * a), std::abs(g - color.g * a), std::abs(b - color.b * a)}) <= 1;
}

}  // namespace

CRUMPLE_COMPONENT(GradientEffect);

void GradientEffect::describe(Schema<GradientEffect>& schema) {
    schema.field("gradientMode", &GradientEffect::gradientMode);
    schema.field("gradientDir", &GradientEffect::gradientDir);
    schema.field("overwriteAllColor", &GradientEffect::overwriteAllColor);
    schema.field("vertex1", &GradientEffect::vertex1);
    schema.field("vertex2", &GradientEffect::vertex2);
}

void GradientEffect::modifyMesh(std::span<DrawList::Vertex> vertices) {
    if (vertices.empty()) return;
    if (gradientMode == GradientMode::Global) {
        shadeWhole(vertices);
    } else {
        shadeEachQuad(vertices);
    }
}

void GradientEffect::onCreated() {
    if (!Instance) Instance = this;
    _targetGraphic = object().get<Graphic>();
}

void GradientEffect::shadeWhole(std::span<DrawList::Vertex> vertices) {
    // A diagonal has no meaning along a single axis, so it becomes Vertical, in the field itself
    // too.
    if (gradientDir != GradientDir::Horizontal) gradientDir = GradientDir::Vertical;
    const int axis = gradientDir == GradientDir::Horizontal ? 0 : 1;
    const float first = vertices.front().position[axis];
    const float span = vertices.back().position[axis] - first;
    // First and last vertex level on this axis would mean dividing by zero, so the mesh keeps its
    // colours.
    if (span == 0) return;
    for (auto& vertex : vertices) shade(vertex, clamp01((vertex.position[axis] - first) / span));
}

void GradientEffect::shadeEachQuad(std::span<DrawList::Vertex> vertices) const {
    // The rows of kCorners must stay in the order of the GradientDir values.
    const auto& corners = kCorners[static_cast<int>(gradientDir)];
    // Relies on four vertices per quad: vertex 6 takes corner 2, which for Vertical is 1, the
    // colour of vertex2.
    for (std::size_t i = 0; i < vertices.size(); ++i) shade(vertices[i], corners[i % std::size(corners)]);
}

void GradientEffect::shade(DrawList::Vertex& vertex, float along) const {
    if (!overwriteAllColor && !hasColor(vertex, _targetGraphic->color)) return;
    const Color tint = blend(vertex1, vertex2, along);
    // The tint's colour is multiplied by its opacity to match the vertex format.
    const std::array factors{tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a};
    for (std::size_t i = 0; i < factors.size(); ++i) {
        vertex.color[i] = static_cast<std::uint8_t>(std::lround(vertex.color[i] * clamp01(factors[i])));
    }
}

}  // namespace crumple
