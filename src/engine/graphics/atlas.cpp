#include "engine/graphics/atlas.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace crumple {
namespace {

/// Home's menus took three, and a panel of new art over them, such as the house advert, a fourth. Beyond these the
/// pages start afresh, which draws again all that shows: 50 to 90 ms of the game's thread over Home at 2340x1080.
constexpr int kMostPages = 4;
constexpr int kWhiteBlock = 4;
constexpr int kShelfGrain = 16;
/// Texels of boxes that may be drawn in one frame, so that a screen of new buttons costs no long frame.
constexpr long kBoxTexelsEachFrame = 160 * 160;
constexpr float kBoxKeyGrain = 4;
/// The boxes' strip takes the top of the row of blobs, to their right, and the art a shelf below it: a box as tall as
/// the largest blob would take the room of much of the art.
constexpr int kBoxStripHeight = Atlas::kLargestDisc + 4;

/// Each blob's square: its half width, its soft edge and a clear texel on every side.
constexpr int blobSide(int radius) {
    return 2 * (radius + 2);
}

/// The blobs lie in a row to the right of the white block, the discs and then the squares, smallest first.
int blobLeft(Atlas::Blob blob, int radius) {
    int left = kWhiteBlock;
    for (int smaller = 1; smaller < (blob == Atlas::Blob::square ? 2 * Atlas::kLargestDisc : radius); smaller *= 2)
        left += blobSide(smaller);
    for (int smaller = 1; blob == Atlas::Blob::square && smaller < radius; smaller *= 2) left += blobSide(smaller);
    return left;
}

/// White, with a soft edge a texel wide outside the box, whose top left lies a texel in from the bitmap's.
Bitmap boxOf(Vec2 size, float radius, Atlas::Blob corners) {
    const Vec2 outer = size + 2.0f;
    Bitmap bitmap(static_cast<int>(std::ceil(outer.x)), static_cast<int>(std::ceil(outer.y)));
    const Vec2 centre = outer / 2.0f, half = size / 2.0f;
    const auto cover = [](float outside) { return std::clamp(1 - outside, 0.0f, 1.0f); };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Vec2 offset = glm::abs(Vec2(x + 0.5f, y + 0.5f) - centre);
            float alpha = cover(offset.x - half.x) * cover(offset.y - half.y);
            if (corners == Atlas::Blob::disc) {
                const Vec2 beyond = offset - (half - radius);
                alpha =
                    cover(length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius);
            }
            std::uint8_t* pixel = bitmap.at(x, y);
            std::fill_n(pixel, 3, std::uint8_t{255});
            pixel[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    }
    return bitmap;
}

/// A box as wide as the blob, with its clear texel on every side.
Bitmap blobOf(Atlas::Blob blob, int radius) {
    return Atlas::padded(boxOf(Vec2(2.0f * radius), static_cast<float>(radius), blob));
}

/// Where the row of blobs ends, and the boxes' strip begins.
const int kBlobsEnd = blobLeft(Atlas::Blob::square, 2 * Atlas::kLargestDisc);

/// The chips' clear squares lie in a row below the smaller discs, from the white block on, where the row of blobs has
/// room that nothing else takes.
constexpr int kChipsTop = blobSide(Atlas::kLargestDisc / 2);

int chipLeft(int radius) {
    int left = kWhiteBlock;
    for (int smaller = 1; smaller < radius; smaller *= 2) left += 2 * blobSide(smaller);
    return left;
}

/// A square blob in the bottom left of a clear square twice as wide.
Bitmap chipOf(int radius) {
    const Bitmap blob = blobOf(Atlas::Blob::square, radius);
    Bitmap chip(2 * blob.width, 2 * blob.height);
    for (int y = 0; y < blob.height; ++y) std::copy_n(blob.at(0, y), blob.rowBytes(), chip.at(0, blob.height + y));
    return chip;
}

/// A shelf takes what is down to half its height: pictures come in many heights, each halved again for smaller sizes,
/// and a shelf for each height would fill a page with little on it.
int shelfHeightFor(int height) {
    return (height + kShelfGrain - 1) / kShelfGrain * kShelfGrain;
}

}  // namespace

const Bounds* Atlas::box(Vec2 size, float radius, Blob corners, Vec2 at) {
    if (ahead || !(size.x > 0 && size.y > 0)) return nullptr;
    const BoxKey key{
        static_cast<int>(std::lround(size.x * kBoxKeyGrain)), static_cast<int>(std::lround(size.y * kBoxKeyGrain)),
        corners == Blob::disc ? static_cast<int>(std::lround(radius * kBoxKeyGrain)) : 0, static_cast<int>(corners)};
    if (const auto known = boxes_.find(key); known != boxes_.end()) return &known->second.uv;
    // Drawn once it has been asked for in the same place in the frame before, too.
    const auto asked = std::ranges::find_if(boxesAsked_, [&](const BoxAsked& a) { return a.key == key && a.at == at; });
    const bool steady = asked != boxesAsked_.end() && frame > 0 && asked->frame + 1 == frame;
    if (asked == boxesAsked_.end()) {
        boxesAsked_[nextBoxAsked_] = {key, at, frame};
        nextBoxAsked_ = (nextBoxAsked_ + 1) % kBoxesAsked;
    } else {
        asked->frame = frame;
    }
    if (boxRoomFrame_ != frame) boxRoomFrame_ = frame, boxRoom_ = kBoxTexelsEachFrame;
    const Vec2 exact = Vec2(key[0], key[1]) / kBoxKeyGrain;
    // As `boxOf` and `padded` will make it.
    const int width = static_cast<int>(std::ceil(exact.x + 2)) + 2,
              height = static_cast<int>(std::ceil(exact.y + 2)) + 2;
    // The first box of a frame is drawn however large it is.
    const bool room = boxRoom_ == kBoxTexelsEachFrame || static_cast<long>(width) * height <= boxRoom_;
    if (!steady || !room) return nullptr;

    const int shelfHeight = shelfHeightFor(height);
    Shelf* shelf = shelfWithRoom(boxShelves_, width, shelfHeight);
    if (!shelf) {
        if (boxesNextY_ + shelfHeight > kBoxStripHeight) return nullptr;
        shelf = &boxShelves_.emplace_back(
            Shelf{0, std::exchange(boxesNextY_, boxesNextY_ + shelfHeight), shelfHeight, kBlobsEnd});
    }
    boxRoom_ = std::max(0L, boxRoom_ - static_cast<long>(width) * height);
    const int x = std::exchange(shelf->used, shelf->used + width), y = shelf->y;
    Box made{.uv = {}, .x = x, .y = y, .padded = padded(boxOf(exact, key[2] / kBoxKeyGrain, corners))};
    // The bitmap is whole texels; the box and its edge take only `exact` and two of them.
    const Vec2 corner(x + 1, y + 1);
    made.uv = {corner / Vec2(kPageSize), (corner + exact + 2.0f) / Vec2(kPageSize)};
    for (int page = 0; page < pages_; ++page) uploads_.push_back({page, x, y, made.padded});
    return &boxes_.emplace(key, std::move(made)).first->second.uv;
}

void Atlas::makeRoom() {
    if (pages_ > kMostPages) restart();
}

int Atlas::blobRadius(float radius) {
    int blob = 1;
    while (blob < radius && blob < kLargestDisc) blob *= 2;
    return blob;
}

Bounds Atlas::blobUv(Blob blob, int blobRadius) {
    const Vec2 corner(blobLeft(blob, blobRadius), 0);
    return {corner / Vec2(kPageSize), (corner + Vec2(blobSide(blobRadius))) / Vec2(kPageSize)};
}

Bounds Atlas::chipUv(int blobRadius) {
    const Vec2 corner(chipLeft(blobRadius), kChipsTop + blobSide(blobRadius));
    return {corner / Vec2(kPageSize), (corner + Vec2(blobSide(blobRadius))) / Vec2(kPageSize)};
}

Atlas::Region Atlas::add(const Bitmap& bitmap) {
    return addPadded(padded(bitmap));
}

Bitmap Atlas::padded(const Bitmap& bitmap) {
    // A clear border keeps neighbours from bleeding in.
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t* from = bitmap.at(x, y);
            std::uint8_t* to = padded.at(x + 1, y + 1);
            for (int c = 0; c < 3; ++c) to[c] = static_cast<std::uint8_t>((from[c] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    }
    return padded;
}

Atlas::Region Atlas::addPadded(Bitmap padded) {
    Shelf& shelf = shelfFor(padded.width, padded.height);
    const int x = std::exchange(shelf.used, shelf.used + padded.width);
    const Vec2 corner(x + 1, shelf.y + 1), size(padded.width - 2, padded.height - 2);
    uploads_.push_back({shelf.page, x, shelf.y, std::move(padded)});
    return {generation_, shelf.page, {corner / Vec2(kPageSize), (corner + size) / Vec2(kPageSize)}};
}

std::vector<Atlas::Upload>& Atlas::takeUploads() {
    taken_.clear();
    std::swap(taken_, uploads_);
    return taken_;
}

void Atlas::restart() {
    // Unique across atlases, since pictures outlive them.
    static int lastGeneration = 0;
    generation_ = ++lastGeneration;
    shelves_.clear();
    uploads_.clear();
    boxes_.clear();
    boxShelves_.clear();
    boxesNextY_ = 0;
    pages_ = 0;
    openPage();
}

void Atlas::openPage() {
    Bitmap white(kWhiteBlock, kWhiteBlock);
    std::ranges::fill(white.pixels, 255);
    uploads_.push_back({pages_++, 0, 0, std::move(white)});
    nextY_ = kWhiteBlock;
    addBlobs();
}

void Atlas::addBlobs() {
    // The same on every page, so drawn once: drawing them took each scene's first frame about 2 ms.
    static const std::vector<Upload> row = [] {
        std::vector<Upload> drawn;
        for (const Blob blob : {Blob::disc, Blob::square}) {
            for (int radius = 1; radius <= kLargestDisc; radius *= 2)
                drawn.push_back({0, blobLeft(blob, radius), 0, blobOf(blob, radius)});
        }
        static_assert(kChipsTop + 2 * blobSide(kLargestChip) <= blobSide(kLargestDisc),
                      "the chips lie within the row of blobs");
        assert(chipLeft(2 * kLargestChip) <= blobLeft(Blob::disc, kLargestDisc));
        for (int radius = 1; radius <= kLargestChip; radius *= 2)
            drawn.push_back({0, chipLeft(radius), kChipsTop, chipOf(radius)});
        return drawn;
    }();
    for (const Upload& blob : row) uploads_.push_back({pages_ - 1, blob.x, blob.y, blob.bitmap});
    // Then the boxes' strip, with whatever boxes the other pages hold; below it the rest of the row is a shelf like any
    // other.
    for (const auto& [key, box] : boxes_) uploads_.push_back({pages_ - 1, box.x, box.y, box.padded});
    const int height = blobSide(kLargestDisc);
    shelves_.push_back(Shelf{pages_ - 1, kBoxStripHeight, height - kBoxStripHeight, kBlobsEnd});
    nextY_ = height;
}

Atlas::Shelf* Atlas::shelfWithRoom(std::vector<Shelf>& shelves, int width, int height) {
    const auto fits = [&](const Shelf& shelf) {
        return shelf.height >= height && shelf.height <= height * 2 && shelf.used + width <= kPageSize;
    };
    const auto found = std::ranges::find_if(shelves, fits);
    return found == shelves.end() ? nullptr : &*found;
}

Atlas::Shelf& Atlas::shelfFor(int width, int height) {
    height = shelfHeightFor(height);
    if (Shelf* shelf = shelfWithRoom(shelves_, width, height)) return *shelf;
    if (nextY_ + height > kPageSize) openPage();
    return shelves_.emplace_back(Shelf{pages_ - 1, std::exchange(nextY_, nextY_ + height), height, 0});
}

}  // namespace crumple
