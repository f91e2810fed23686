#pragma once

#include "engine/ui/graphic.h"

namespace crumple {

/// Across the whole graphic, or across each of its glyphs.
enum class GradientMode { Global, Local };
enum class GradientDir { Vertical, Horizontal, DiagonalLeftToRight, DiagonalRightToLeft };

constexpr auto enumNames(GradientMode) {
    return std::array{"Global", "Local"};
}

constexpr auto enumNames(GradientDir) {
    return std::array{"Vertical", "Horizontal", "DiagonalLeftToRight", "DiagonalRightToLeft"};
}

/// Tints the graphic on its object from one colour to another. A change shows in the same frame.
class GradientEffect final : public MeshModifier {
public:
    static void describe(Schema<GradientEffect>& schema);
    /// The first one created.
    static inline Ref<GradientEffect> Instance;

    void modifyMesh(std::span<DrawList::Vertex> vertices) override;

    GradientMode gradientMode = GradientMode::Global;
    GradientDir gradientDir = GradientDir::Vertical;  ///< Only `Local` has diagonals.
    bool overwriteAllColor = false;                   ///< Also tints an outline, and words with a colour of their own.
    Color vertex1 = kWhite;
    Color vertex2 = kBlack;

private:
    void onCreated() override;

    void shadeWhole(std::span<DrawList::Vertex> vertices);
    void shadeEachQuad(std::span<DrawList::Vertex> vertices) const;
    /// `along` runs from `vertex1` to `vertex2`.
    void shade(DrawList::Vertex& vertex, float along) const;

    Ref<Graphic> _targetGraphic;
};

}  // namespace crumple
