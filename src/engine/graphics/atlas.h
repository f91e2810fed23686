#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

namespace crumple {

/// Packs pictures and glyphs into a few large pages, so that a frame takes a few draw calls. When the pages are full it
/// starts afresh, and whoever holds a region finds it stale and adds the picture again.
class Atlas {
public:
    static constexpr int kPageSize = 2048;
    /// Every page is white here, for shapes without a picture.
    static constexpr float kWhiteTexel = 2.0f / kPageSize;
    /// Every page also holds white discs and squares with a soft edge one texel wide, of each power of two up to this
    /// half width, so that a shape takes a few textured quads rather than a fan of thin triangles for its edge.
    static constexpr int kLargestDisc = 128;
    enum class Blob { disc, square };

    /// The smallest blob at least this half wide, in texels, up to `kLargestDisc`.
    static int blobRadius(float radius);
    /// Where a blob lies on any page: a square whose centre is the blob's, and whose soft edge ends `blobRadius + 1`
    /// texels from its centre.
    static Bounds blobUv(Blob blob, int blobRadius);
    /// Square blobs up to this half width lie a second time, each in the bottom left of a clear square twice as wide,
    /// so that a small chip can be drawn as one triangle that holds its box, clear beyond it.
    static constexpr int kLargestChip = 16;
    /// Where such a blob lies, as `blobUv` says; the square's clear rest lies above it and to its right.
    static Bounds chipUv(int blobRadius);

    struct Region {
        int generation = 0;
        int page = 0;
        Bounds uv;  ///< `min` is the top left.
    };
    /// Pixels, with premultiplied alpha, that the renderer has yet to copy into a page.
    struct Upload {
        int page, x, y;
        Bitmap bitmap;
    };

    /// Where every page holds a box `size` texels across, with a soft edge one texel wide outside it and its corners
    /// rounded by `radius` (square, for `Blob::square`), made for a box that is drawn at one size in one place frame
    /// after frame, as a moving spark is not; `at` is that place. The boxes have a strip of each page to themselves,
    /// beside the blobs, so that they neither take room from the art nor change a call's page. Null while the box is
    /// new there, once the strip or this frame's room for drawing boxes is spent, or for a box too large for the
    /// strip; the box is then cut from a blob.
    const Bounds* box(Vec2 size, float radius, Blob corners, Vec2 at);

    Atlas() { restart(); }

    /// Call between frames.
    void makeRoom();
    /// Drops every region, for a scene whose art is mostly new, so that its own packs close together.
    void restart();
    bool holds(const Region& region) const { return region.generation == generation_; }
    /// Changes when the pages start afresh.
    int generation() const { return generation_; }
    Region add(const Bitmap& bitmap);
    /// Pixels as a page holds them: with their colours multiplied by their alpha, and a clear border.
    static Bitmap padded(const Bitmap& bitmap);
    /// Takes what `padded` made, without another copy.
    Region addPadded(Bitmap padded);
    /// Good until the next call. The same two lists take turns, so that a frame's uploads take no new memory.
    std::vector<Upload>& takeUploads();

    /// While set, art that the pages lack is drawn away from the game's thread and added on a later call once it is
    /// ready; each call that finds it not ready yet counts in `aheadWaiting`. What is drawn then is never seen.
    bool ahead = false;
    int aheadWaiting = 0;
    /// Whether pictures drawn ahead go into the pages once ready, or wait off them, uncounted, until first seen.
    bool aheadIntoPages = true;
    /// Whether drawing ahead asks for letters too, or only for pictures.
    bool aheadLetters = true;
    /// The game's frame that is drawn, if the painter says so: what changes from one drawn frame to the next, such as a
    /// growing text, may briefly make do with art it has.
    std::uint64_t frame = 0;
    /// Whether the frame before this one was drawn too, as in play, so that a faint picture may come a frame or two
    /// late; not in a frame drawn alone, as for a screenshot, which no later frame mends.
    bool inPlay = false;
    /// How many more pixels art drawn ahead may add to the pages in this frame, so that uploading them stays short.
    /// While any is left, the next drawing goes in whole.
    long aheadRoom = 0;

private:
    struct Shelf {
        int page, y, height, used;
    };

    /// A box's size, rounding and corners, in quarters of a texel.
    using BoxKey = std::array<int, 4>;
    struct BoxAsked {
        BoxKey key{};
        Vec2 at;
        std::uint64_t frame = 0;
    };
    /// How many boxes of new sizes and places are remembered from one frame to the next, without taking memory each
    /// frame: enough for a screen's buttons among the sparks of a burst.
    static constexpr int kBoxesAsked = 256;
    struct Box {
        Bounds uv;
        int x, y;
        Bitmap padded;
    };

    void openPage();
    /// The row of blobs along the top of a page.
    void addBlobs();
    Shelf& shelfFor(int width, int height);
    /// One of `shelves` with room, for something whose shelf would be `height` high.
    static Shelf* shelfWithRoom(std::vector<Shelf>& shelves, int width, int height);

    std::vector<Shelf> shelves_;
    std::vector<Upload> uploads_;
    std::vector<Upload> taken_;
    std::map<BoxKey, Box> boxes_;
    /// In the boxes' strip, the same on every page.
    std::vector<Shelf> boxShelves_;
    int boxesNextY_ = 0;
    std::array<BoxAsked, kBoxesAsked> boxesAsked_{};
    int nextBoxAsked_ = 0;
    std::uint64_t boxRoomFrame_ = 0;
    long boxRoom_ = 0;
    int generation_ = 0;
    int pages_ = 0;
    int nextY_ = 0;
};

}  // namespace crumple
