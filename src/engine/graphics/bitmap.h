#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crumple {

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), from the top row down.
struct Bitmap {
    static constexpr int kChannels = 4;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t{kChannels} * width * height) {}

    /// Draws an SVG as large as fits the size.
    static std::optional<Bitmap> fromSvg(std::string_view svg, int width, int height);
    /// None for a file that is damaged anywhere, which is refused without a word from the decoder.
    static std::optional<Bitmap> fromPng(std::string_view png);
    /// Without alpha.
    std::string toPng() const;
    /// As narrow as that, and as high as keeps its shape; each pixel is the mean of those it covers, weighted by their
    /// alpha so that the clear ones lend no colour to an edge.
    Bitmap shrunkTo(int newWidth) const;
    /// Half as wide and as high, rounded up, each pixel the mean of the four that it covers, weighted as above.
    Bitmap halved() const;

    std::uint8_t* at(int x, int y) { return &pixels[kChannels * (std::size_t{1} * y * width + x)]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[kChannels * (std::size_t{1} * y * width + x)]; }
    int rowBytes() const { return kChannels * width; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

private:
    /// Columns and rows, each from the first up to the last.
    struct Pixels {
        int left, right, top, bottom;
    };
    void meanOf(const Pixels& covered, std::uint8_t* to) const;
};

}  // namespace crumple
