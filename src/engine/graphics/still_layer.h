#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"

namespace crumple {

/// Finds the top of a frame that has stayed the same over the last frames, such as a menu's cards over drifting
/// shapes, so that the window can keep it in a texture rather than fill its pixels again each frame.
class StillLayer {
public:
    /// Below this many indices a layer is cheaper to draw than to copy from its texture.
    static constexpr int kFewestIndices = 600;
    /// A layer over what changes is copied with blending over its whole part of the screen, which costs about as much
    /// as filling it once more: it pays only where the layer fills its part several times over.
    static constexpr double kOverdrawWorthKeeping = 2;

    struct Plan {
        int liveIndices = 0;  ///< The frame's first indices, drawn as usual; the rest comes from the texture.
        bool kept = false;    ///< Whether there is a rest.
        bool redraw = false;  ///< The texture must first be drawn again, from the rest.
        bool whole = false;   ///< The rest is the whole frame, its background included, so the texture is opaque.
        Bounds area;          ///< Where the rest lies, in pixels of the target.
    };

    /// `generation` is the atlas's, whose restart spoils what was kept.
    Plan plan(const DrawList& list, int generation);

private:
    /// How many of the last indices draw what the last frame drew there.
    int unchangedIndices(const DrawList& list) const;
    Bounds areaOf(const DrawList& list, int firstIndex) const;
    /// Whether the indices from there fill enough more pixels than copying their part of the texture would.
    bool paysToKeep(const DrawList& list, int firstIndex) const;

    std::vector<DrawList::Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawList::Batch> batches_;
    Color background_;
    int generation_ = -1;
    int keptIndices_ = 0;
    bool keptWhole_ = false;
    int lastUnchanged_ = -1;
};

}  // namespace crumple
