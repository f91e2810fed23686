#include "engine/graphics/atlas.h"

#include <utility>

namespace crumple {
namespace {

constexpr int kMostPages = 3;
constexpr int kWhiteBlock = 4;
constexpr int kShelfGrain = 16;

}  // namespace

void Atlas::makeRoom() {
    if (pages_ > kMostPages) restart();
}

Atlas::Region Atlas::add(const Bitmap& bitmap) {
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
    Shelf& shelf = shelfFor(padded.width, padded.height);
    const int x = std::exchange(shelf.used, shelf.used + padded.width);
    uploads_.push_back({shelf.page, x, shelf.y, std::move(padded)});
    const Vec2 corner(x + 1, shelf.y + 1);
    return {generation_,
            shelf.page,
            {corner / Vec2(kPageSize), (corner + Vec2(bitmap.width, bitmap.height)) / Vec2(kPageSize)}};
}

std::vector<Atlas::Upload> Atlas::takeUploads() {
    return std::exchange(uploads_, {});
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
