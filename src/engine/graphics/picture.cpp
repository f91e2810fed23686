#include "engine/graphics/picture.h"

#include <fmt/core.h>

#include <map>

#include "engine/base/parse.h"
#include "engine/content/check.h"
#include "engine/content/content.h"

namespace crumple {
namespace {

constexpr float kSmallestRaster = 16;
constexpr float kLargestRaster = 1024;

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
    std::string file;
    std::string svg;
    Bitmap bitmap;  ///< When there is no SVG.
    Vec2 size;
    std::map<int, Atlas::Region> regions;  ///< By the power of two that it was magnified by.

    Bitmap draw(float magnification) const {
        if (svg.empty()) return bitmap;
        const Vec2 pixels = size * magnification;
        auto drawn = Bitmap::fromSvg(svg, static_cast<int>(std::ceil(pixels.x)), static_cast<int>(std::ceil(pixels.y)));
        if (!drawn) throw ContentError(file, 1, "the picture cannot be drawn");
        return std::move(*drawn);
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
    const float longest = std::max(source_->size.x, source_->size.y);
    const float wanted = std::ceil(std::log2(std::max(magnification, kSmallestRaster / longest)));
    const float power = source_->svg.empty() ? 0 : std::min(wanted, std::floor(std::log2(kLargestRaster / longest)));
    Atlas::Region& region = source_->regions[static_cast<int>(power)];
    if (!atlas.holds(region)) region = atlas.add(source_->draw(std::exp2(power)));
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
