#include "engine/graphics/atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace crumple {
namespace {

constexpr int kMostPages = 3;
constexpr int kWhiteBlock = 4;
constexpr int kShelfGrain = 16;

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

Bitmap blobOf(Atlas::Blob blob, int radius) {
    const int side = blobSide(radius);
    Bitmap bitmap(side, side);
    const float centre = side / 2.0f;
    const auto cover = [radius](float distance) { return std::clamp(radius + 1 - distance, 0.0f, 1.0f); };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 offset = glm::abs(Vec2(x + 0.5f, y + 0.5f) - centre);
            const float alpha = blob == Atlas::Blob::disc ? cover(length(offset)) : cover(offset.x) * cover(offset.y);
            // White, with its colours already multiplied by its alpha, as the pages hold them.
            std::fill_n(bitmap.at(x, y), Bitmap::kChannels, static_cast<std::uint8_t>(std::lround(alpha * 255)));
        }
    }
    return bitmap;
}

}  // namespace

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
    for (const Blob blob : {Blob::disc, Blob::square}) {
        for (int radius = 1; radius <= kLargestDisc; radius *= 2)
            uploads_.push_back({pages_ - 1, blobLeft(blob, radius), 0, blobOf(blob, radius)});
    }
    // The rest of the row is a shelf like any other.
    const int height = blobSide(kLargestDisc);
    shelves_.push_back(Shelf{pages_ - 1, 0, height, blobLeft(Blob::square, 2 * kLargestDisc)});
    nextY_ = height;
}

Atlas::Shelf& Atlas::shelfFor(int width, int height) {
    height = (height + kShelfGrain - 1) / kShelfGrain * kShelfGrain;
    // A shelf takes what is down to half its height: pictures come in many heights, each halved again for smaller
    // sizes, and a shelf for each height would fill a page with little on it.
    for (Shelf& shelf : shelves_) {
        if (shelf.height >= height && shelf.height <= height * 2 && shelf.used + width <= kPageSize) return shelf;
    }
    if (nextY_ + height > kPageSize) openPage();
    return shelves_.emplace_back(Shelf{pages_ - 1, std::exchange(nextY_, nextY_ + height), height, 0});
}

}  // namespace crumple
