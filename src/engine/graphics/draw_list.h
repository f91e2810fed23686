#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/transform.h"
#include "engine/graphics/picture.h"

namespace crumple {

/// Appends a triangle's indices. Given as a list to `insert`, they go through the library's general insertion, out of
/// line, which took nearly half of the time to crop Home's frame.
inline void addTriangle(std::vector<int>& indices, int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

/// One frame as triangles, ready for the renderer. Making it needs no display. Shapes are given in the space of the
/// last `place`, and get a feathered edge one pixel wide.
class DrawList {
public:
    struct Vertex {
        Vec2 position;                      ///< In pixels from the top left.
        std::array<std::uint8_t, 4> color;  ///< Premultiplied.
        Vec2 uv;
    };
    /// A run of indices that one call draws.
    struct Batch {
        int page;
        Bounds clip;
        int firstIndex;
        /// Whether it samples its page. Plain shapes alone are filled without, which costs a software driver about
        /// half as much for each pixel.
        bool sampled = false;
        /// Pixels of the target that its plain shapes cover, at most.
        float plainPixels = 0;

        /// Where the batch at `at` ends, among `indexCount` indices.
        static int endOf(std::span<const Batch> batches, std::size_t at, int indexCount) {
            return at + 1 < batches.size() ? batches[at + 1].firstIndex : indexCount;
        }
    };
    /// Whoever changes this for a part of the frame puts it back afterwards.
    struct State {
        Transform view;  ///< From the world or the canvas to the screen.
        Bounds clip;     ///< On the screen.
        float opacity = 1;
        bool greyed = false;
    };

    /// `density` is the pixels of the target to each pixel of the screen.
    void begin(Vec2 screenSize, float density);
    void place(const Transform& model);
    /// Narrows the clip to a box of the placed space.
    void clipTo(const Bounds& box);
    /// Target pixels to a unit of the placed space.
    float pixelsPerUnit() const { return std::max(length(xAxis_), length(yAxis_)); }

    void quad(const Bounds& box, const Atlas::Region& region, Color color);
    /// `part` is the fraction of the picture to show, from its bottom left.
    void picture(const Picture& picture, const Bounds& box, Color color, Vec2 part = {1, 1});
    /// Without `triangles` the outline must be convex.
    void polygon(std::span<const Vec2> outline, Color color, std::span<const int> triangles = {});
    /// One that hides the whole screen, opaque, takes the place of all that came before and becomes the background.
    void roundedRect(const Bounds& box, float radius, Color color);
    /// The same box drawn as its outline always, as `polygon` draws one, where `roundedRect` may draw a small one from
    /// the discs: for boxes that abut others, as the world's ground does. What it hides is left out all the same.
    void roundedPolygon(const Bounds& box, float radius, Color color);
    /// The part of a rounded box that lies below `top`, in the placed space, where what comes next hides the rest, as
    /// a button's face hides most of its lip. A small box is drawn whole, which costs less than cutting it.
    void roundedRectBelow(const Bounds& box, float radius, Color color, float top);
    void circle(Vec2 centre, float radius, Color color) {
        roundedRect(Bounds::around(centre, Vec2(2 * radius)), radius, color);
    }
    /// A round dot as wide as a unit of the space that `place` puts it in, as of a spray.
    struct Dot {
        Transform place;
        Color color;
    };
    /// Draws each dot in turn as a circle, but leaves out each opaque one that the opaque ones after it hide wholly, as
    /// they hide the inner dots of a fireball.
    void dots(std::span<const Dot> dots);
    /// Emptied room to gather dots in for `dots`, kept from frame to frame so that they take no new memory.
    std::vector<Dot>& roomForDots() {
        roomForDots_.clear();
        return roomForDots_;
    }
    void line(std::span<const Vec2> points, float width, Color color, bool closed = false);
    /// Valid until the next shape.
    std::span<const Vec2> roundedOutline(const Bounds& box, float radius);
    /// Adds light, most at the centre.
    void glow(Vec2 centre, float radius, Color color);

    State state;
    /// What the screen is cleared to.
    Color background = kBlack;
    Atlas atlas;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    /// Cuts the triangles that cross the target's edge at it, and leaves out those wholly beyond it. A software driver
    /// sends every triangle of a call down a slower path, one that cuts them itself, once any of them reaches out of
    /// the target, even off it.
    void cropToTarget();

    /// A box of the screen, in the pixels of the target.
    Bounds toTarget(const Bounds& box) const;
    /// The whole screen, in the pixels of the target.
    Bounds target() const { return toTarget({{}, screenSize_}); }

private:
    static constexpr int kAnyPage = -1;
    /// A plain shape that covers this share of the screen pays for a call of its own, without the page, rather than
    /// join a batch that samples it; smaller ones join whatever batch is open. A share, so that a screen takes as many
    /// calls at any size.
    static constexpr float kPlainShareWorthACall = 1.0f / 24;
    /// An opaque box that fills this share of the screen is worth looking under for what it hides; a smaller one
    /// hides too little to repay the looking.
    static constexpr float kLeastCoverShare = 1.0f / 24;

    /// A point of the placed space, in pixels of the target.
    Vec2 toPixels(Vec2 point) const { return origin_ + xAxis_ * point.x + yAxis_ * point.y; }
    /// Puts the points in `projected_`. False if they are all out of sight.
    bool project(std::span<const Vec2> points, float margin);
    Vec2 miter(std::size_t index, bool closed) const;
    /// `polygon`, in a call chosen as for a plain shape of at least `callPixels`.
    void polygonInCall(std::span<const Vec2> outline, Color color, std::span<const int> triangles, float callPixels);
    /// Of an opaque upright box, in pixels of the target, what it fills wholly.
    std::optional<Bounds> surelyFilled(const Bounds& box, float radius, Color color) const;
    bool hidesScreen(const Bounds& box, float radius, Color color) const;
    enum class BoxSeen { hidden, shown, band };
    /// What every box does before it is drawn: notes what it hides, or becomes the background if it hides the screen,
    /// which leaves nothing to draw.
    BoxSeen beginBox(const Bounds& box, float radius, Color color);
    /// Remembers a box that hides the target from one of its edges, along the whole of that edge, and returns true; or
    /// a large one that hides what lies wholly within it.
    bool noteBand(const Bounds& box, float radius, Color color);
    /// A box as its outline, as `polygon` draws it, but a band's inside in a plain batch after its feather.
    void boxOutline(const Bounds& box, float radius, Color color, BoxSeen seen);
    /// The feather around `projected_`, in a batch chosen as for a plain shape of `callPixels`. Returns the index of
    /// its first vertex: each point's inner vertex, then its outer one.
    int featheredOutline(Color color, float callPixels);
    /// Draws a rounded box from the discs on the pages, as up to nine quads. False if it is better drawn as a polygon:
    /// large enough for a call of its own, or rounder than the largest disc.
    bool slicedRect(const Bounds& box, float radius, Color color);
    /// A small chip as one triangle that holds `outer`, its box with the feather, over the square blob of `blob` texels
    /// in its clear square; `edge` is where the blob's soft edge ends, from its centre, as a share of the square.
    void chip(const Bounds& outer, int blob, float edge, Color color);
    void startOver(Color color);
    /// A dot of `dots` in pixels of the target: all that it tints lies within `reach` of its centre, and all within
    /// `core` it hides. A dot that hides nothing has a core of 0.
    struct DotSeen {
        Vec2 centre;
        float reach, core;
    };
    /// Of the opaque dots in `dotsSeen_` after `at`, whether they hide all that the one at `at` may tint.
    bool hiddenByLaterDots(std::size_t at);
    /// Whether the square lies wholly within one of `dotCovers_`.
    bool squareCovered(Vec2 middle, float side);
    /// Whether `dotCovers_` hide what the dot may tint of the square, looking no closer than squares of `smallest`.
    bool squareHidden(const DotSeen& shown, Vec2 middle, float side, float smallest);
    std::array<std::uint8_t, 4> pack(Color color) const;
    /// Returns the index of the next vertex. A plain shape passes `kAnyPage` and the pixels that it covers.
    int continueBatch(int page, float plainPixels = 0);
    void addPlain(Vec2 position, std::array<std::uint8_t, 4> color);
    void addQuad(int a, int b, int c, int d);

    Vec2 screenSize_;
    float density_ = 1;
    Vec2 xAxis_, yAxis_, origin_;
    std::vector<Vec2> projected_;
    /// What the last `project` covers within the clip, with its margin, in pixels of the target.
    float projectedPixels_ = 0;
    std::vector<Vec2> outline_, spareOutline_;
    /// An opaque box that reaches across the target from one edge, as the ground does under a menu, and the first index
    /// drawn after what it hides.
    struct Band {
        int from;
        Bounds hides;
    };
    std::vector<Band> bands_;
    /// Opaque boxes within the target, such as a panel's card over the world, and the first index drawn after what
    /// they hide: what lies wholly within one is left out.
    std::vector<Band> covers_;
    /// Room for `cropToTarget` to work in.
    std::vector<int> cropped_;
    std::vector<Bounds> showsBefore_;
    std::vector<DotSeen> dotsSeen_, dotCovers_;
    /// The cover that held the last square looked at, asked first about the next.
    std::size_t lastDotCover_ = 0;
    std::vector<Dot> roomForDots_;
    std::vector<Vertex> polygon_, spare_;
};

}  // namespace crumple
