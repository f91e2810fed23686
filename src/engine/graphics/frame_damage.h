#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace crumple {

/// Finds the parts of a frame that differ from the frame before, so that the window can draw only those again and
/// keep the rest, such as a menu under falling confetti or a map before the launch. Each cell of the screen is known
/// by a digest of everything drawn over it, in order: a cell whose digest is the same shows the same pixels.
class FrameDamage {
public:
    /// In pixels of the target.
    static constexpr int kCell = 32;
    /// Above this share of the screen, drawing the frame whole costs less than drawing its parts again and copying it:
    /// the parts take about as many triangles as the whole, cut at the cells' edges, and the copy costs a layer.
    static constexpr float kMostChangedShare = 0.3f;
    /// What the driver spends on a triangle before it fills a pixel, in pixels of blended fill, about: a triangle
    /// takes 0.35 to 0.4 µs, where a blended screen of 1280x720 takes 0.3 to 0.4 ms.
    static constexpr double kTrianglePixels = 900;
    /// What drawing into the kept frame before copying it costs beyond its pixels and triangles, in screens of fill:
    /// the driver must finish that pass before it can copy from it.
    static constexpr double kPassScreens = 0.35;
    /// What a frame must gain, in screens of fill, before it is handed to the driver in two parts. Below about this
    /// much, a frame's second part costs more than it gains: the driver must wake its threads again, wait for them,
    /// and go over the screen's tiles again, which costs more on a larger screen. Home's menu, with about 400 to 600
    /// triangles of its own over its kept buttons, is handed over whole; so is the flight at 2340x1080, whose
    /// backdrop filled about a quarter of its screen while the rest was given, and which took 0.4 ms more in two
    /// parts than whole.
    static constexpr double kLeastHandOverScreens = 0.63;

    struct Plan {
        /// Whether the frame is better drawn whole, straight to the screen, than kept.
        bool whole = true;
        /// The parts of the target to draw again over the last frame, in its pixels, on the cells' lines; empty when
        /// nothing changed. When `whole` is false and the last frame is not kept, it is the whole target.
        std::vector<Bounds> changed;
        /// Whether the last frame is not kept, so that keeping this one means drawing all of it into the kept frame.
        /// `cut` then still cuts what changed since the last frame, as the frames after it would be drawn.
        bool fresh = false;
        /// How many of the frame's first indices draw what the last frame's did, background and all.
        int stillLead = 0;
        /// How many screens those indices fill, about.
        float stillLeadScreens = 0;
        /// How many of the frame's last indices draw what the last frame's did, after the still lead.
        int stillTail = 0;
        /// How many cells differ from the last frame's; all of them when the frames cannot be compared.
        int changedCells = 0;
        /// How many cells the target has.
        int cells = 0;
    };

    /// `generation` is the atlas's, whose restart spoils what was kept. `kept` says whether the window still holds
    /// the last frame that it was told to keep.
    Plan plan(const DrawList& list, int generation, bool kept);

    /// Triangles cut from a draw list, in batches as its own.
    struct Pieces {
        std::vector<DrawList::Vertex> vertices;
        std::vector<int> indices;
        std::vector<DrawList::Batch> batches;
        /// The pixels that they cover.
        double fill = 0;
    };
    /// The triangles of `list` that fall within the last plan's `changed` areas, cut at their edges.
    void cut(const DrawList& list, Pieces& into) const;
    /// About what drawing the last plan's frame from the index `from` on costs, in pixels of blended fill.
    double costFrom(int from) const;
    /// Where to hand the driver what it has been given so far of the last plan's indices from `from` to `to`, so
    /// that its threads fill that while it is given the rest: a software driver fills nothing until it is handed the
    /// frame, and a large frame handed over whole costs it more than the same in two parts. `filledBefore` is what
    /// the same pass fills before `from`, in pixels, such as a base that it copies. `to` where that gains too little.
    int handOver(int from, int to, double filledBefore = 0) const;
    /// The same for the pieces that the last `cut` made, drawn into the kept frame.
    double costOf(const Pieces& pieces) const;
    /// What the triangles of `list` from the index `from` on cover, in whole pixels of the target: boxes that do not
    /// overlap, each made of runs of the cells that they touch that are the same in the rows that it spans, and shrunk
    /// to what the triangles reach of it.
    void coverOf(const DrawList& list, int from, std::vector<Bounds>& into) const;

private:
    struct Cells {
        int left, right, top, bottom;  ///< Inclusive.
    };
    /// The cells that a box on the target touches.
    Cells cellsOf(const Bounds& box) const;
    void digest(const DrawList& list);
    /// Also notes which area each changed cell belongs to.
    std::vector<Bounds> changedAreas(Vec2 size);

    int columns_ = 0, rows_ = 0;
    std::vector<Bounds> areas_;
    std::vector<int> areaOfCell_;
    std::vector<std::uint64_t> cells_, lastCells_;
    std::vector<std::uint64_t> vertexDigests_;
    /// Of each triangle, in order, for the frame and the one before.
    std::vector<std::uint64_t> triangles_, lastTriangles_;
    /// Of each triangle, the pixels that it covers within its clip.
    std::vector<float> fills_;
    std::vector<DrawList::Vertex> polygon_, spare_;
    /// Of the frame's first triangles, what they fill together: one more than there are triangles.
    std::vector<double> filled_;
    double screenPixels_ = 0;
    int generation_ = -1;
};

}  // namespace crumple
