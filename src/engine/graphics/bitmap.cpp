/*
 * Turns SVG and PNG bytes into plain RGBA pixels through SDL_image, writes them back as PNG, and
 * makes smaller copies. Both loaders wrap the bytes in a stream and hand the decoded surface to
 * `copyOf`, so a failure at any step ends as an empty optional, while encoding throws instead.
 * Both ways of shrinking only choose which source pixels each new one covers and leave the
 * averaging to `meanOf`.
 */
#include "engine/graphics/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace crumple {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// The stream reads the caller's bytes in place, so they must outlive it.
Stream streamOf(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

std::optional<Bitmap> copyOf(Surface loaded) {
    // A failed decode arrives here as null and passes through as null, so the loaders need no
    // check of their own.
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Row by row, since a surface's pitch may be wider than its pixels.
        std::copy_n(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch, bitmap.rowBytes(),
                    bitmap.at(0, y));
    }
    return bitmap;
}

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // Unsigned, or a byte from 0x80 up would be sign-extended and spoil the bits above it.
    for (const unsigned char byte : bytes.substr(0, 4)) number = number << 8 | byte;
    return number;
}

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
    }
    return ~crc;
}

/// Whether every chunk of a PNG is whole and carries its own checksum, up to the end chunk. The decoder prints its
/// complaints about a damaged file where the player may see them, so it is given only whole ones.
bool isWholePng(std::string_view png) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t kFraming = 12;  // length, type and checksum
    if (!png.starts_with(kSignature)) return false;
    png.remove_prefix(kSignature.size());
    while (png.size() >= kFraming) {
        const std::uint32_t length = bigEndian(png);
        // The loop's condition keeps this subtraction from wrapping, and the length is added to
        // nothing until it is known to fit.
        if (length > png.size() - kFraming) return false;
        // The checksum covers the type and the data, but not the length before them.
        const std::string_view typed = png.substr(4, 4 + length);
        if (crc32(typed) != bigEndian(png.substr(8 + length))) return false;
        // Whatever follows the end chunk is ignored.
        if (typed.starts_with("IEND")) return true;
        png.remove_prefix(kFraming + length);
    }
    return false;
}

}  // namespace

std::optional<Bitmap> Bitmap::fromSvg(std::string_view svg, int width, int height) {
    const Stream stream = streamOf(svg);
    return stream ? copyOf(Surface(IMG_LoadSizedSVG_RW(stream.get(), width, height))) : std::nullopt;
}

std::optional<Bitmap> Bitmap::fromPng(std::string_view png) {
    if (!isWholePng(png)) return std::nullopt;
    const Stream stream = streamOf(png);
    return stream ? copyOf(Surface(IMG_LoadPNG_RW(stream.get()))) : std::nullopt;
}

std::string Bitmap::toPng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    // Twice the raw size holds any PNG, however badly it compresses.
    std::string png(2 * pixels.size() + 1024, '\0');
    const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
    // The stream is left open by the save, because its position afterwards tells how many bytes
    // the PNG took.
    const bool encoded = surface &&
                         SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), rowBytes(),
                                           SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0 &&
                         IMG_SavePNG_RW(surface.get(), stream.get(), 0) == 0;
    if (!encoded) throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

Bitmap Bitmap::shrunkTo(int newWidth) const {
    if (newWidth >= width) return *this;
    // A very flat picture keeps one row: 400 by 3 shrunk to 100 would otherwise round down to
    // none.
    Bitmap small(newWidth, std::max(1, height * newWidth / width));
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            // Neighbours share their bounds, so each source pixel counts once: 5 columns shrunk to
            // 2 split into 0 to 1 and 2 to 4.
            const Pixels covered{x * width / small.width, (x + 1) * width / small.width, y * height / small.height,
                                 (y + 1) * height / small.height};
            meanOf(covered, small.at(x, y));
        }
    }
    return small;
}

Bitmap Bitmap::halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x)
            meanOf({2 * x, std::min(2 * x + 2, width), 2 * y, std::min(2 * y + 2, height)}, half.at(x, y));
    }
    return half;
}

// The bounds must hold at least one pixel, as the count divides. An opaque red pixel beside a
// clear one gives full red at alpha 128, since adding half the divisor rounds to nearest.
void Bitmap::meanOf(const Pixels& covered, std::uint8_t* to) const {
    int colour[3] = {}, alpha = 0, count = 0;
    for (int fromY = covered.top; fromY < covered.bottom; ++fromY) {
        for (int fromX = covered.left; fromX < covered.right; ++fromX, ++count) {
            const std::uint8_t* from = at(fromX, fromY);
            for (int c = 0; c < 3; ++c) colour[c] += from[c] * from[3];
            alpha += from[3];
        }
    }
    for (int c = 0; c < 3; ++c) to[c] = static_cast<std::uint8_t>(alpha > 0 ? (colour[c] + alpha / 2) / alpha : 0);
    to[3] = static_cast<std::uint8_t>((alpha + count / 2) / count);
}

}  // namespace crumple
