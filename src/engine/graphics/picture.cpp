#include "engine/graphics/picture.h"

#include <fmt/core.h>

#include <array>

#include "engine/base/parse.h"
#include "engine/content/check.h"
#include "engine/content/content.h"

namespace crumple {
namespace {

constexpr float kSmallestRaster = 16;
constexpr float kLargestRaster = 1024;
/// A size that is held and this much smaller at most serves, since drawn so little larger it looks the same.
constexpr float kEnlargementUnseen = 1.1f;

std::string fileOf(const std::string& name) {
    return "art/" + name + ".svg";
}

float dimension(const std::string& file, std::string_view svg, std::string_view attribute) {
    const std::string_view tag = svg.substr(0, svg.find('>', svg.find("<svg")));
    const std::size_t at = tag.find(attribute);
    const std::string_view rest = at == std::string_view::npos ? "" : tag.substr(at + attribute.size());
    const float size = parseNumber<float>(rest.substr(0, rest.find('"'))).value_or(0);
    if (size <= 0) throw ContentError(file, 1, "the svg tag needs a width and a height in pixels");
    return size;
}

/// The rasteriser drops or spoils these without a word.
void checkFeatures(const std::string& file, const std::string& svg) {
    const auto fail = [&](std::size_t at, std::string_view what) {
        const int line = 1 + static_cast<int>(std::count(svg.begin(), svg.begin() + at, '\n'));
        throw ContentError(file, line, fmt::format("{} would not be drawn", what));
    };
    for (const char* feature :
         {"<use", "<text", "<pattern", "<clipPath", "<mask", "<filter", "<image", "<style", "rgba("}) {
        if (const std::size_t at = svg.find(feature); at != std::string::npos) fail(at, feature);
    }
    for (const std::string_view paint : {"fill=\"", "stroke=\"", "stop-color=\""}) {
        for (std::size_t at = 0; (at = svg.find(paint, at)) != std::string::npos;) {
            at += paint.size();
            const std::string value = svg.substr(at, svg.find('"', at) - at);
            const bool hex = value.starts_with('#') && (value.size() == 4 || value.size() == 7);
            const bool gradient =
                value.starts_with("url(#") && svg.find("id=\"" + value.substr(5, value.size() - 6) + '"') < at;
            if (!hex && !gradient && value != "none") fail(at, "the paint '" + value + "'");
        }
    }
}

const ContentCheck kCheck([](Findings& findings) {
    for (const std::string& name : content().list("art", ".svg")) {
        findings.attempt([&] {
            checkFeatures(fileOf(name), content().read(fileOf(name)));
            Picture(name).rasterise();
        });
    }
});

}  // namespace

struct Picture::Source {
    /// Enough for every power of two from the smallest raster to the largest.
    static constexpr int kPowers = 8;

    std::string file;
    std::string svg;
    Bitmap bitmap;  ///< When there is no SVG.
    Vec2 size;
    /// By the power of two that it was magnified by, from the least.
    std::array<Atlas::Region, kPowers> regions;

    int leastPower() const {
        return svg.empty() ? 0 : static_cast<int>(std::ceil(std::log2(kSmallestRaster / longest())));
    }
    int powerFor(float magnification) const {
        if (svg.empty()) return 0;
        const int most = static_cast<int>(std::floor(std::log2(kLargestRaster / longest())));
        const float wanted = std::ceil(std::log2(std::max(magnification, kSmallestRaster / longest())));
        return std::clamp(static_cast<int>(wanted), leastPower(), most);
    }
    float longest() const { return std::max(size.x, size.y); }

    Bitmap draw(float magnification) const {
        if (svg.empty()) return bitmap;
        const Vec2 pixels = size * magnification;
        auto drawn = Bitmap::fromSvg(svg, static_cast<int>(std::ceil(pixels.x)), static_cast<int>(std::ceil(pixels.y)));
        if (!drawn) throw ContentError(file, 1, "the picture cannot be drawn");
        return std::move(*drawn);
    }

    /// Draws it at that power of two, and halves that for every smaller one that the atlas lacks, so that a zoom out or
    /// a shrinking particle finds its size ready. Halving costs a small share of drawing anew.
    void addFrom(Atlas& atlas, int power) {
        Bitmap drawn = draw(std::exp2(static_cast<float>(power)));
        for (int at = power - leastPower();; --at) {
            regions[at] = atlas.add(drawn);
            if (at == 0 || atlas.holds(regions[at - 1])) break;
            drawn = drawn.halved();
        }
    }
};

struct Picture::File {
    explicit File(const std::string& name) {
        source->file = fileOf(name);
        source->svg = content().read(source->file);
        source->size = {dimension(source->file, source->svg, " width=\""),
                        dimension(source->file, source->svg, " height=\"")};
    }
    std::shared_ptr<Source> source = std::make_shared<Source>();
};

Picture::Picture(const std::string& name) : source_(content().asset<File>(name).source) {}

Picture::Picture(Bitmap bitmap) : source_(std::make_shared<Source>()) {
    source_->size = {bitmap.width, bitmap.height};
    source_->bitmap = std::move(bitmap);
}

Vec2 Picture::size() const {
    return source_ ? source_->size : Vec2{};
}

const Atlas::Region& Picture::regionIn(Atlas& atlas, float magnification) const {
    Source& source = *source_;
    const int power = source.powerFor(magnification);
    if (const Atlas::Region& smaller =
            source.regions[source.powerFor(magnification / kEnlargementUnseen) - source.leastPower()];
        atlas.holds(smaller))
        return smaller;
    const Atlas::Region& region = source.regions[power - source.leastPower()];
    if (!atlas.holds(region)) source.addFrom(atlas, power);
    return region;
}

Bitmap Picture::rasterise() const {
    return source_->draw(1);
}

Picture Codec<Picture>::read(const Value& value) {
    if (!value) return {};
    const std::string name = value.text();
    if (!content().has(fileOf(name))) value.fail(fmt::format("unknown picture '{}'", name));
    return Picture(name);
}

}  // namespace crumple
