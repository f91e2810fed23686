#include "engine/graphics/draw_list.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/polygon.h"
#include "engine/graphics/vertex_clip.h"

namespace crumple {
namespace {

constexpr float kFeather = 1;
constexpr float kLongestMiter = 2;
constexpr Color kGrey{0.72f, 0.71f, 0.69f};
constexpr int kGlowSides = 24;
// A rounded corner has sqrt(radius in pixels) times this many steps, within these bounds.
constexpr float kCornerStepsPerRootPixel = 1.0f;
constexpr int kFewestCornerSteps = 2;
constexpr int kMostCornerSteps = 24;
/// A picture drawn at this opacity or less, as when it fades in, hardly shows: in play it may come a frame or two late.
constexpr float kFaint = 0.5f;
/// How far a blob from the pages may be stretched before its soft edge shows as a blur.
constexpr float kMostBlobMagnification = 2;
/// How much wider than tall a box's rounded corners may be drawn, as a share, and still be round.
constexpr float kMostCornerStretch = 0.01f;
/// A box with square corners this small, in pixels along its longer side, and at most twice as long as it is wide, is
/// one triangle over the square blob stretched, as a chip of confetti is: its soft ends widen by a pixel at most, where
/// cut like a capsule it took three quads, and a software driver takes one triangle in about two thirds of the time
/// that it takes two.
constexpr float kLongestStretchedChip = 24;
/// Texels of a disc's soft edge, inwards from its radius, that linear sampling may blend into what a dot surely hides.
constexpr float kDiscEdgeTexels = 3;
/// The side, in pixels, of the smallest squares over which a dot is looked at to see whether the dots after it hide
/// it: each square must lie wholly within one of them, or be cut in four that each do, down to this size. Larger dots
/// stop at larger squares, at most this many along their width.
constexpr float kDotCell = 4;
constexpr float kMostDotCellsAcross = 16;
/// Points around a dot's edge looked at first, since a dot that shows mostly shows there.
constexpr int kDotEdgeProbes = 16;
/// How many of the dots after one are asked whether they hide it, so that a spray of many costs no more than a few
/// times as many dots.
constexpr std::size_t kMostDotsLookedOver = 32;
/// Room for the dots of one spray, kept from the first frame, so that the first spray of a flight takes no memory.
constexpr std::size_t kUsualDots = 256;
const std::array<Vec2, kDotEdgeProbes> kAroundADot = [] {
    std::array<Vec2, kDotEdgeProbes> around;
    for (int i = 0; i < kDotEdgeProbes; ++i) around[i] = directionOf(360.0f * i / kDotEdgeProbes);
    return around;
}();

std::array<Vec2, 4> cornersOf(const Bounds& box) {
    return {Vec2{box.min.x, box.max.y}, box.max, Vec2{box.max.x, box.min.y}, box.min};
}

/// Fills a convex outline whose points are every other vertex from `first`, as `featheredOutline` lays them. A fan from
/// one point of the outline, as of a large disc, is all long thin triangles that each reach across it, and a software
/// driver pays for every tile of the screen that each one's edges cross: the first point, every other one and the last
/// make one triangle, and every point between two of those then cuts off the ear between them, halving the gaps. The
/// triangles are as many as a fan's and cover the same pixels once, but their edges cross the inside about as many
/// times as the outline has halvings, not as it has points.
void fillConvex(std::vector<int>& indices, int first, int count) {
    const auto vertex = [&](int point) { return first + 2 * (point % count); };
    // Each pass cuts off the points that lie midway between those that are left, the last point going with the first.
    for (int step = 1; step < count; step *= 2) {
        for (int at = 0; at + step < count; at += 2 * step) {
            const int next = std::min(at + 2 * step, count);
            // The two points that are left, with the first as the last.
            if (at == 0 && next == count) break;
            addTriangle(indices, vertex(at), vertex(at + step), vertex(next));
        }
    }
}

}  // namespace

void DrawList::begin(Vec2 screenSize, float density) {
    screenSize_ = screenSize;
    density_ = density;
    state = {.clip = {{}, screenSize}};
    atlas.makeRoom();
    vertices.clear();
    indices.clear();
    batches.clear();
    bands_.clear();
    covers_.clear();
    dotsSeen_.reserve(kUsualDots);
    dotCovers_.reserve(kMostDotsLookedOver);
    roomForDots_.reserve(kUsualDots);
}

void DrawList::place(const Transform& model) {
    const Transform both = state.view * model;
    const Vec2 flip(density_, -density_);
    xAxis_ = both.right() * both.scale().x * flip;
    yAxis_ = both.up() * both.scale().y * flip;
    origin_ = (both.position() - Vec2(0, screenSize_.y)) * flip;
}

void DrawList::clipTo(const Bounds& box) {
    const auto onScreen = [this](Vec2 p) { return toPixels(p) / Vec2(density_, -density_) + Vec2(0, screenSize_.y); };
    state.clip.min = glm::max(state.clip.min, onScreen(box.min));
    state.clip.max = glm::max(state.clip.min, glm::min(state.clip.max, onScreen(box.max)));
}

Bounds DrawList::toTarget(const Bounds& box) const {
    return {Vec2(box.min.x, screenSize_.y - box.max.y) * density_,
            Vec2(box.max.x, screenSize_.y - box.min.y) * density_};
}

void DrawList::quad(const Bounds& box, const Atlas::Region& region, Color color) {
    if (color.a <= 0 || !project(cornersOf(box), 0)) return;
    const int first = continueBatch(region.page);
    const auto packed = pack(color);
    const auto uvs = cornersOf(region.uv);
    // Every letter and picture is one: its points and indices are written into room taken at once.
    vertices.resize(vertices.size() + 4);
    Vertex* vertex = vertices.data() + first;
    for (int i = 0; i < 4; ++i) vertex[i] = {projected_[i], packed, uvs[3 - i]};
    const std::size_t firstIndex = indices.size();
    indices.resize(firstIndex + 6);
    int* index = indices.data() + firstIndex;
    index[0] = first, index[1] = first + 1, index[2] = first + 2;
    index[3] = first, index[4] = first + 2, index[5] = first + 3;
}

void DrawList::picture(const Picture& picture, const Bounds& box, Color color, Vec2 part) {
    if (!picture || color.a <= 0 || !project(cornersOf(box), 0)) return;
    const Vec2 magnification = glm::abs(box.size()) * Vec2(length(xAxis_), length(yAxis_)) / picture.size();
    const bool faint = color.a * state.opacity <= kFaint;
    Atlas::Region region = picture.regionIn(atlas, std::max(magnification.x, magnification.y), faint);
    // Left to another thread while it would hardly show.
    if (!atlas.ahead && !atlas.holds(region)) return;
    region.uv.max.x = blend(region.uv.min.x, region.uv.max.x, part.x);
    region.uv.min.y = blend(region.uv.max.y, region.uv.min.y, part.y);
    quad({box.min, box.min + box.size() * part}, region, color);
}

void DrawList::dots(std::span<const Dot> dots) {
    const Bounds unit = Bounds::around({}, Vec2(1));
    dotsSeen_.clear();
    for (const Dot& dot : dots) {
        place(dot.place);
        const float across = length(xAxis_), along = length(yAxis_);
        DotSeen& seen = dotsSeen_.emplace_back(DotSeen{origin_, std::max(across, along) / 2 + kFeather, 0});
        // A disc stretched out of round neither hides nor is hidden by the rules of a circle.
        if (std::abs(across - along) > kMostCornerStretch * std::max(across, along)) {
            seen.reach = std::numeric_limits<float>::infinity();
            continue;
        }
        if (pack(dot.color)[3] != 255) continue;
        // The blob that `slicedRect` stretches over it, as texels to the pixel; a polygon's core is wider still.
        const float radius = across / 2;
        const float texel = std::max(1.0f, (radius + kFeather) / (Atlas::blobRadius(radius) + 1.0f));
        seen.core = std::max(0.0f, radius + kFeather - kDiscEdgeTexels * texel);
    }
    // Nothing hides the dots after the last opaque one.
    std::size_t lastOpaque = 0;
    for (std::size_t i = 0; i < dotsSeen_.size(); ++i) {
        if (dotsSeen_[i].core > 0) lastOpaque = i;
    }
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (i < lastOpaque && hiddenByLaterDots(i)) continue;
        place(dots[i].place);
        roundedRect(unit, 0.5f, dots[i].color);
    }
}

bool DrawList::hiddenByLaterDots(std::size_t at) {
    const DotSeen& shown = dotsSeen_[at];
    if (!std::isfinite(shown.reach)) return false;
    const float smallest = std::max(kDotCell, 2 * shown.reach / kMostDotCellsAcross);
    dotCovers_.clear();
    for (std::size_t j = at + 1; j < std::min(dotsSeen_.size(), at + 1 + kMostDotsLookedOver); ++j) {
        const DotSeen& over = dotsSeen_[j];
        const float near = shown.reach + over.core - smallest * std::sqrt(0.5f);
        const Vec2 apart = over.centre - shown.centre;
        if (near > 0 && dot(apart, apart) < near * near) dotCovers_.push_back(over);
    }
    if (dotCovers_.empty()) return false;
    lastDotCover_ = 0;
    for (const Vec2 direction : kAroundADot) {
        if (!squareCovered(shown.centre + direction * (shown.reach - smallest / 2), smallest)) return false;
    }
    return squareHidden(shown, shown.centre, 2 * shown.reach, smallest);
}

bool DrawList::squareCovered(Vec2 middle, float side) {
    // A square lies wholly within a disc that holds its middle at least half its diagonal in.
    const float halfDiagonal = side * std::sqrt(0.5f);
    for (std::size_t k = 0; k < dotCovers_.size(); ++k) {
        const std::size_t tried = (lastDotCover_ + k) % dotCovers_.size();
        const float within = dotCovers_[tried].core - halfDiagonal;
        const Vec2 apart = middle - dotCovers_[tried].centre;
        if (within > 0 && dot(apart, apart) <= within * within) {
            lastDotCover_ = tried;
            return true;
        }
    }
    return false;
}

bool DrawList::squareHidden(const DotSeen& shown, Vec2 middle, float side, float smallest) {
    const Vec2 outside = glm::max(glm::abs(middle - shown.centre) - side / 2, Vec2(0));
    if (dot(outside, outside) > shown.reach * shown.reach || squareCovered(middle, side)) return true;
    if (side <= smallest) return false;
    const float quarter = side / 4;
    for (const Vec2 towards : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        if (!squareHidden(shown, middle + towards * quarter, side / 2, smallest)) return false;
    }
    return true;
}

void DrawList::polygon(std::span<const Vec2> outline, Color color, std::span<const int> triangles) {
    polygonInCall(outline, color, triangles, 0);
}

void DrawList::polygonInCall(std::span<const Vec2> outline, Color color, std::span<const int> triangles,
                             float callPixels) {
    if (outline.size() < 3 || color.a <= 0 || !project(outline, kFeather)) return;
    const int count = static_cast<int>(outline.size());
    const int first = featheredOutline(color, std::max(projectedPixels_, callPixels));
    for (const int corner : triangles) indices.push_back(first + 2 * corner);
    if (triangles.empty()) fillConvex(indices, first, count);
}

int DrawList::featheredOutline(Color color, float callPixels) {
    const int count = static_cast<int>(projected_.size());
    const int first = continueBatch(kAnyPage, callPixels);
    const auto packed = pack(color);
    // The feather lies wholly outside, so that shapes which abut leave no seam.
    const float outwards = signedArea(projected_) > 0 ? -kFeather : kFeather;
    for (int i = 0; i < count; ++i) {
        addPlain(projected_[i], packed);
        addPlain(projected_[i] + miter(i, true) * outwards, {});
        const int here = first + 2 * i, next = first + 2 * ((i + 1) % count);
        addQuad(here, here + 1, next + 1, next);
    }
    return first;
}

DrawList::BoxSeen DrawList::beginBox(const Bounds& box, float radius, Color color) {
    if (!(box.size().x > 0 && box.size().y > 0)) return BoxSeen::hidden;
    if (hidesScreen(box, radius, color)) {
        startOver(color);
        return BoxSeen::hidden;
    }
    return noteBand(box, radius, color) ? BoxSeen::band : BoxSeen::shown;
}

void DrawList::roundedRect(const Bounds& box, float radius, Color color) {
    const BoxSeen seen = beginBox(box, radius, color);
    if (seen != BoxSeen::hidden && !slicedRect(box, radius, color)) boxOutline(box, radius, color, seen);
}

void DrawList::roundedPolygon(const Bounds& box, float radius, Color color) {
    if (const BoxSeen seen = beginBox(box, radius, color); seen != BoxSeen::hidden)
        boxOutline(box, radius, color, seen);
}

void DrawList::boxOutline(const Bounds& box, float radius, Color color, BoxSeen seen) {
    const std::span<const Vec2> outline = roundedOutline(box, radius);
    if (seen != BoxSeen::band) return polygon(outline, color);
    // What comes before a band is cut to meet its inside, which then touches none of it, so that the window may draw
    // the inside first, in a plain call of its own, and go on with the call that was open before the band after it.
    // Its feather lies over what comes before it, so it stays in its place, in whatever batch is open: drawn there
    // from the page's white texel, it looks as it does in a call without the page.
    if (outline.size() < 3 || color.a <= 0 || !project(outline, kFeather)) return;
    const float insidePixels = projectedPixels_;
    float perimeter = 0;
    for (std::size_t i = 0; i < projected_.size(); ++i)
        perimeter += distance(projected_[i], projected_[(i + 1) % projected_.size()]);
    const int first = featheredOutline(color, std::min(perimeter * kFeather, insidePixels));
    const int count = static_cast<int>(outline.size());
    continueBatch(kAnyPage, insidePixels);
    fillConvex(indices, first, count);
}

void DrawList::roundedRectBelow(const Bounds& box, float radius, Color color, float top) {
    if (!(box.size().x > 0 && box.size().y > 0) || top <= box.min.y || color.a <= 0) return;
    const Vec2 screen = target().size();
    if (top >= box.max.y || !project(cornersOf(box), 0) ||
        projectedPixels_ < kPlainShareWorthACall * screen.x * screen.y) {
        return roundedRect(box, radius, color);
    }
    // What is left of it is small, but its face, as large as the whole, opens a plain call of its own next: the lip
    // joins that call rather than the sampled one before it, which would sample the page for each of its pixels.
    const float wholePixels = projectedPixels_;
    // A convex outline cut by a line stays convex.
    const std::span<const Vec2> outline = roundedOutline(box, radius);
    std::vector<Vec2>& below = spareOutline_;
    below.clear();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        if (from.y <= top) below.push_back(from);
        if ((from.y <= top) != (to.y <= top))
            below.push_back({from.x + (to.x - from.x) * (top - from.y) / (to.y - from.y), top});
    }
    polygonInCall(below, color, {}, wholePixels);
}

bool DrawList::slicedRect(const Bounds& box, float radius, Color color) {
    const Vec2 size = box.size(), pixels(length(xAxis_), length(yAxis_));
    const float rounding = std::clamp(radius, 0.0f, std::min(size.x, size.y) / 2);
    // A box with square corners is cut like a capsule, so that its soft edge stays a pixel wide on its long sides.
    const bool round = rounding * std::max(pixels.x, pixels.y) >= kFeather;
    const float corner = round ? rounding : std::min(size.x, size.y) / 2;
    const float cornerPixels = corner * std::max(pixels.x, pixels.y);
    if (cornerPixels > kMostBlobMagnification * Atlas::kLargestDisc || pixels.x <= 0 || pixels.y <= 0) return false;
    const Vec2 feather = kFeather / pixels;
    const Bounds outer{box.min - feather, box.max + feather};
    if (color.a <= 0 || !project(cornersOf(outer), 0)) return true;
    const Vec2 screen = target().size();
    if (projectedPixels_ >= kPlainShareWorthACall * screen.x * screen.y) return false;

    // The corners come from the blob's quarters, the sides stretch its middle row and column, and the middle its
    // centre. Where the corners meet, as on a circle or a capsule, the middle falls away.
    const int blob = Atlas::blobRadius(cornerPixels);
    const Atlas::Blob kind = round ? Atlas::Blob::disc : Atlas::Blob::square;
    Bounds uv = Atlas::blobUv(kind, blob);
    float edge = (blob + 1.0f) / (2 * (blob + 2));
    std::array<float, 4> xs{outer.min.x, box.min.x + corner, box.max.x - corner, outer.max.x};
    std::array<float, 4> ys{outer.min.y, box.min.y + corner, box.max.y - corner, outer.max.y};
    int columns = xs[2] > xs[1] ? 4 : 2, rows = ys[2] > ys[1] ? 4 : 2;
    const Vec2 boxPixels = size * pixels;
    const float longer = std::max(boxPixels.x, boxPixels.y), shorter = std::min(boxPixels.x, boxPixels.y);
    if (!round && longer <= kLongestStretchedChip && longer <= 2 * shorter && blob <= Atlas::kLargestChip) {
        chip(outer, blob, edge, color);
        return true;
    }
    // A box of nine slices, drawn at one size in one place frame after frame, has a picture of its two ends drawn for
    // it on every page, as wide as the box is across, so that it takes three. The picture lies with its ends at its
    // top and bottom, which keeps it low on the page; a wide box turns it.
    const int page = batches.empty() ? 0 : batches.back().page;
    bool turned = false;
    if (columns == 4 && rows == 4 &&
        std::abs(pixels.x - pixels.y) <= kMostCornerStretch * std::max(pixels.x, pixels.y)) {
        const bool wide = boxPixels.x >= boxPixels.y;
        const Vec2 ends(std::min(boxPixels.x, boxPixels.y), 2 * cornerPixels);
        if (const Bounds* picture = atlas.box(ends, cornerPixels, kind, projected_.front())) {
            uv = *picture;
            edge = 0.5f;
            (wide ? rows : columns) = 2;
            turned = wide;
        }
    }
    std::array<float, 4> us{0.5f - edge, 0.5f, 0.5f, 0.5f + edge}, vs = us;
    if (columns == 2) xs[1] = xs[3], us[1] = us[3];
    if (rows == 2) ys[1] = ys[3], vs[1] = vs[3];

    const int first = continueBatch(page);
    const auto packed = pack(color);
    // A row's points differ from another's only by the same step along `y`, and a column's by one along `x`, so each
    // is worked out once. Up to sixteen points and fifty-four indices are written into room taken at once, where they
    // were pushed one by one out of line.
    std::array<Vec2, 4> left, up, columnTexels, rowTexels;
    for (int i = 0; i < 4; ++i) {
        left[i] = origin_ + xAxis_ * xs[i];
        up[i] = yAxis_ * ys[i];
        // The pages' rows run down the screen, as `y` runs up it.
        columnTexels[i] = {blend(uv.min.x, uv.max.x, us[i]), blend(uv.max.y, uv.min.y, us[i])};
        rowTexels[i] = {blend(uv.min.x, uv.max.x, vs[i]), blend(uv.max.y, uv.min.y, vs[i])};
    }
    vertices.resize(vertices.size() + static_cast<std::size_t>(rows * columns));
    Vertex* vertex = vertices.data() + first;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 texel = turned ? Vec2(rowTexels[row].x, columnTexels[column].y)
                                      : Vec2(columnTexels[column].x, rowTexels[row].y);
            *vertex++ = {left[column] + up[row], packed, texel};
        }
    }
    const std::size_t firstIndex = indices.size();
    indices.resize(firstIndex + static_cast<std::size_t>(6 * (rows - 1) * (columns - 1)));
    int* index = indices.data() + firstIndex;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int at = first + row * columns + column;
            const int corners[6] = {at, at + 1, at + columns + 1, at, at + columns + 1, at + columns};
            index = std::copy(std::begin(corners), std::end(corners), index);
        }
    }
    return true;
}

void DrawList::chip(const Bounds& outer, int blob, float edge, Color color) {
    // The triangle reaches as far again beyond the chip's far sides, over the clear rest of the blob's square, and
    // takes the blob's texels over the chip just as a quad of them would.
    const Bounds uv = Atlas::chipUv(blob);
    const Vec2 near{blend(uv.min.x, uv.max.x, 0.5f - edge), blend(uv.max.y, uv.min.y, 0.5f - edge)};
    const Vec2 far{blend(uv.min.x, uv.max.x, 0.5f + edge), blend(uv.max.y, uv.min.y, 0.5f + edge)};
    const Vec2 reach = 2.0f * (far - near), across = 2.0f * outer.size();
    const int first = continueBatch(batches.empty() ? 0 : batches.back().page);
    const auto packed = pack(color);
    vertices.push_back({toPixels(outer.min), packed, near});
    vertices.push_back({toPixels(outer.min + Vec2(across.x, 0)), packed, near + Vec2(reach.x, 0)});
    vertices.push_back({toPixels(outer.min + Vec2(0, across.y)), packed, near + Vec2(0, reach.y)});
    addTriangle(indices, first, first + 1, first + 2);
}

std::optional<Bounds> DrawList::surelyFilled(const Bounds& box, float radius, Color color) const {
    const bool upright = xAxis_.y == 0 && yAxis_.x == 0;
    if (!upright || pack(color)[3] != 255 || state.clip != Bounds{{}, screenSize_}) return std::nullopt;
    // The corners' rounding leaves only the box within them sure to be filled.
    const float rounding = std::clamp(radius, 0.0f, std::min(box.size().x, box.size().y) / 2);
    const Vec2 a = toPixels(box.min + rounding), b = toPixels(box.max - rounding);
    return Bounds{glm::min(a, b), glm::max(a, b)};
}

bool DrawList::hidesScreen(const Bounds& box, float radius, Color color) const {
    const std::optional<Bounds> filled = surelyFilled(box, radius, color);
    const Bounds screen = target();
    return filled && filled->min.x <= screen.min.x && filled->min.y <= screen.min.y && filled->max.x >= screen.max.x &&
           filled->max.y >= screen.max.y;
}

bool DrawList::noteBand(const Bounds& box, float radius, Color color) {
    const std::optional<Bounds> filled = surelyFilled(box, radius, color);
    if (!filled) return false;
    const Bounds screen = target();
    const bool across = filled->min.x <= screen.min.x && filled->max.x >= screen.max.x;
    const bool down = filled->min.y <= screen.min.y && filled->max.y >= screen.max.y;
    const bool atTopOrBottom = filled->min.y <= screen.min.y || filled->max.y >= screen.max.y;
    const bool atASide = filled->min.x <= screen.min.x || filled->max.x >= screen.max.x;
    const int from = static_cast<int>(indices.size());
    if ((across && atTopOrBottom) || (down && atASide)) {
        bands_.push_back({from, *filled});
        return true;
    }
    if (const Vec2 size = filled->size(); size.x * size.y >= kLeastCoverShare * screen.size().x * screen.size().y)
        covers_.push_back({from, *filled});
    return false;
}

void DrawList::startOver(Color color) {
    const auto packed = pack(color);
    background = Color::fromBytes(packed[0], packed[1], packed[2]);
    vertices.clear();
    indices.clear();
    batches.clear();
    bands_.clear();
    covers_.clear();
}

std::span<const Vec2> DrawList::roundedOutline(const Bounds& box, float radius) {
    radius = std::clamp(std::min(box.size().x, box.size().y) / 2, 0.0f, std::max(radius, 0.0f));
    const int wanted = static_cast<int>(std::sqrt(radius * pixelsPerUnit()) * kCornerStepsPerRootPixel);
    const int steps = radius > 0 ? std::clamp(wanted, kFewestCornerSteps, kMostCornerSteps) : 0;
    const Vec2 turn = directionOf(90.0f / std::max(steps, 1));
    const auto centres = cornersOf({box.min + radius, box.max - radius});
    outline_.clear();
    Vec2 spoke(radius, 0);
    for (const Vec2 centre : {centres[1], centres[0], centres[3], centres[2]}) {
        for (int i = 0; i <= steps; ++i) {
            // The arcs of a circle or a capsule meet, and share that point.
            const auto differs = [&](Vec2 other) { return distance(other, centre + spoke) > radius * 1e-3f; };
            if (outline_.empty() || (differs(outline_.back()) && differs(outline_.front())))
                outline_.push_back(centre + spoke);
            if (i < steps) spoke = rotated(spoke, turn);
        }
    }
    return outline_;
}

void DrawList::line(std::span<const Vec2> points, float width, Color color, bool closed) {
    const float pixels = width * pixelsPerUnit();
    if (points.size() < 2 || color.a <= 0 || !project(points, pixels + kFeather)) return;
    const int count = static_cast<int>(points.size());
    const int first = continueBatch(kAnyPage, projectedPixels_);
    const auto packed = pack(color.withAlpha(color.a * std::min(pixels, 1.0f)));
    const float core = std::max(pixels - kFeather, 0.0f) / 2;
    for (int i = 0; i < count; ++i) {
        const Vec2 side = miter(i, closed);
        addPlain(projected_[i] - side * (core + kFeather), {});
        addPlain(projected_[i] - side * core, packed);
        addPlain(projected_[i] + side * core, packed);
        addPlain(projected_[i] + side * (core + kFeather), {});
        if (!closed && i + 1 == count) break;
        const int here = first + 4 * i, next = first + 4 * ((i + 1) % count);
        for (int lane = 0; lane < 3; ++lane) addQuad(here + lane, here + lane + 1, next + lane + 1, next + lane);
    }
}

void DrawList::glow(Vec2 centre, float radius, Color color) {
    const float pixels = radius * pixelsPerUnit();
    if (color.a <= 0 || !project({&centre, 1}, pixels)) return;
    const int first = continueBatch(kAnyPage, projectedPixels_);
    auto packed = pack(color);
    packed[3] = 0;  // With premultiplied alpha, colour that covers nothing is added.
    addPlain(projected_[0], packed);
    for (int i = 0; i < kGlowSides; ++i) {
        addPlain(projected_[0] + directionOf(360.0f * i / kGlowSides) * pixels, {});
        addTriangle(indices, first, first + 1 + i, first + 1 + (i + 1) % kGlowSides);
    }
}

bool DrawList::project(std::span<const Vec2> points, float margin) {
    // In one pass, into room kept from the last shape.
    projected_.resize(points.size());
    Bounds covered{toPixels(points[0]), toPixels(points[0])};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 point = projected_[i] = toPixels(points[i]);
        covered = {glm::min(covered.min, point), glm::max(covered.max, point)};
    }
    const Bounds clip = toTarget(state.clip);
    covered = {covered.min - margin, covered.max + margin};
    const Vec2 seen = glm::max(glm::min(covered.max, clip.max) - glm::max(covered.min, clip.min), Vec2(0));
    projectedPixels_ = seen.x * seen.y;
    return pixelsPerUnit() > 0 && covered.overlaps(clip);
}

Vec2 DrawList::miter(std::size_t index, bool closed) const {
    const std::size_t count = projected_.size();
    const Vec2 here = projected_[index];
    const Vec2 in = closed || index > 0 ? normalized(here - projected_[(index + count - 1) % count]) : Vec2{};
    const Vec2 out = closed || index + 1 < count ? normalized(projected_[(index + 1) % count] - here) : Vec2{};
    const Vec2 along = normalized(in + out);
    return perpendicular(along) / std::max({dot(along, in), dot(along, out), 1 / kLongestMiter});
}

std::array<std::uint8_t, 4> DrawList::pack(Color color) const {
    if (state.greyed) {
        const float lightness = (color.r + color.g + color.b) / 3;
        color = blend(Color{lightness, lightness, lightness}, kGrey, 0.5f).withAlpha(color.a);
    }
    const float alpha = clamp01(color.a * state.opacity);
    const auto byte = [alpha](float channel) {
        return static_cast<std::uint8_t>(clamp01(channel) * alpha * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

void DrawList::cropToTarget() {
    // What is drawn before an opaque band is cut where the band will hide it: the target, less each band still to
    // come, is where it shows.
    const int count = static_cast<int>(indices.size());
    std::erase_if(bands_, [&](const Band& band) { return band.from == 0 || band.from >= count; });
    std::erase_if(covers_, [&](const Band& cover) { return cover.from == 0 || cover.from >= count; });
    showsBefore_.assign(bands_.size() + 1, target());
    for (int k = static_cast<int>(bands_.size()) - 1; k >= 0; --k) {
        Bounds shows = showsBefore_[k + 1];
        const Bounds& hidden = bands_[k].hides;
        if (hidden.min.x <= shows.min.x && hidden.max.x >= shows.max.x) {
            if (hidden.max.y >= shows.max.y) shows.max.y = std::min(shows.max.y, hidden.min.y);
            if (hidden.min.y <= shows.min.y) shows.min.y = std::max(shows.min.y, hidden.max.y);
        } else if (hidden.min.y <= shows.min.y && hidden.max.y >= shows.max.y) {
            if (hidden.max.x >= shows.max.x) shows.max.x = std::min(shows.max.x, hidden.min.x);
            if (hidden.min.x <= shows.min.x) shows.min.x = std::max(shows.min.x, hidden.max.x);
        }
        shows.max = glm::max(shows.min, shows.max);
        showsBefore_[k] = shows;
    }
    std::size_t band = 0;
    Bounds box = showsBefore_[0];
    const auto outside = [&](Vec2 p) {
        return p.x < box.min.x || p.y < box.min.y || p.x > box.max.x || p.y > box.max.y;
    };
    if (bands_.empty() && covers_.empty() &&
        std::ranges::none_of(vertices, [&](const Vertex& v) { return outside(v.position); })) {
        return;
    }
    // The covers still to come, from the first.
    std::size_t cover = 0;
    const auto hidden = [&](Vec2 low, Vec2 high) {
        for (std::size_t k = cover; k < covers_.size(); ++k) {
            const Bounds& hides = covers_[k].hides;
            if (low.x >= hides.min.x && low.y >= hides.min.y && high.x <= hides.max.x && high.y <= hides.max.y)
                return true;
        }
        return false;
    };
    cropped_.clear();
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const int first = batches[b].firstIndex, end = Batch::endOf(batches, b, count);
        batches[b].firstIndex = static_cast<int>(cropped_.size());
        for (int i = first; i + 2 < end; i += 3) {
            while (band < bands_.size() && bands_[band].from <= i) box = showsBefore_[++band];
            while (cover < covers_.size() && covers_[cover].from <= i) ++cover;
            const int ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
            const Vec2 a = vertices[ia].position, bb = vertices[ib].position, c = vertices[ic].position;
            if (cover < covers_.size() && hidden(glm::min(glm::min(a, bb), c), glm::max(glm::max(a, bb), c))) continue;
            if (!outside(a) && !outside(bb) && !outside(c)) {
                addTriangle(cropped_, ia, ib, ic);
                continue;
            }
            const Vec2 low = glm::min(glm::min(a, bb), c), high = glm::max(glm::max(a, bb), c);
            if (low.x >= box.max.x || low.y >= box.max.y || high.x <= box.min.x || high.y <= box.min.y) continue;
            polygon_.assign({vertices[ia], vertices[ib], vertices[ic]});
            cutTo(box, polygon_, spare_);
            const int start = static_cast<int>(vertices.size());
            for (int k = 2; k < std::ssize(polygon_); ++k) addTriangle(cropped_, start, start + k - 1, start + k);
            if (polygon_.size() >= 3) vertices.insert(vertices.end(), polygon_.begin(), polygon_.end());
        }
    }
    indices.swap(cropped_);
    // Its indices have moved.
    bands_.clear();
    covers_.clear();
}

int DrawList::continueBatch(int page, float plainPixels) {
    const auto open = [&](bool sampled) {
        const int onPage = page != kAnyPage ? page : batches.empty() ? 0 : batches.back().page;
        batches.push_back({onPage, state.clip, static_cast<int>(indices.size()), sampled});
    };
    const Vec2 screen = target().size();
    const float worthACall = kPlainShareWorthACall * screen.x * screen.y;
    const bool large = plainPixels >= worthACall;
    if (batches.empty() || batches.back().clip != state.clip) {
        open(page != kAnyPage);
    } else if (Batch& last = batches.back(); page == kAnyPage) {
        if (last.sampled && large) open(false);
    } else if (last.sampled ? last.page != page : last.plainPixels >= worthACall) {
        open(true);
    } else {
        last.sampled = true;
        last.page = page;
    }
    if (page == kAnyPage) batches.back().plainPixels += plainPixels;
    return static_cast<int>(vertices.size());
}

void DrawList::addPlain(Vec2 position, std::array<std::uint8_t, 4> color) {
    vertices.push_back({position, color, Vec2(Atlas::kWhiteTexel)});
}

void DrawList::addQuad(int a, int b, int c, int d) {
    addTriangle(indices, a, b, c);
    addTriangle(indices, a, c, d);
}

}  // namespace crumple
