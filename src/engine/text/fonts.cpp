#include "engine/text/fonts.h"

#include <ft2build.h>
#include <raqm.h>
#include FT_OUTLINE_H

#include <memory>

#include "engine/content/codec.h"
#include "engine/content/content.h"

namespace crumple {
namespace {

constexpr int kShapingPixels = 128;
constexpr float kFixedPoint = 64;
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

/// Glyphs are drawn at sizes a third of an octave apart, so that a growing text does not draw them anew every frame.
int rasterSize(float pixelsPerEm) {
    return static_cast<int>(std::exp2(std::ceil(3 * std::log2(std::clamp(pixelsPerEm, 8.0f, 256.0f))) / 3) + 0.5f);
}

}  // namespace

Fonts& Fonts::shared() {
    return content().asset<Fonts>("engine.yaml");
}

Fonts::Fonts(const std::string& settingsFile) {
    ensure(FT_Init_FreeType(&library_) == 0, "FreeType does not start");
    for (const Value& font : content().load(settingsFile).require("fonts").items()) {
        const std::string file = font.require("file").text();
        FT_Face face = nullptr;
        if (FT_New_Face(library_, file.c_str(), 0, &face) != 0) font.fail("the font " + file + " is not installed");
        fonts_.push_back({face, font["embolden"].orElse(0.0f)});
    }
}

Fonts::~Fonts() {
    FT_Done_FreeType(library_);
}

std::vector<Fonts::Shaped> Fonts::shape(std::u32string_view line, bool rightToLeft) const {
    if (line.empty()) return {};
    for (const Font& font : fonts_) FT_Set_Pixel_Sizes(font.face, 0, kShapingPixels);
    const std::unique_ptr<raqm_t, void (*)(raqm_t*)> shaper(raqm_create(), raqm_destroy);
    const std::vector<std::uint32_t> text(line.begin(), line.end());
    raqm_set_text(shaper.get(), text.data(), text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        raqm_set_freetype_face_range(shaper.get(), fonts_[std::max(fontOf(text[i]), 0)].face, i, 1);
    }
    raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);

    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;
    std::vector<Shaped> shaped;
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        const auto font = std::ranges::find(fonts_, glyph.ftface, &Font::face);
        constexpr float kEm = kShapingPixels * kFixedPoint;
        shaped.push_back({static_cast<int>(font - fonts_.begin()), glyph.index, static_cast<int>(glyph.cluster),
                          Vec2(glyph.x_offset, glyph.y_offset) / kEm,
                          glyph.x_advance / kEm + (glyph.x_advance > 0 ? font->embolden : 0)});
    }
    return shaped;
}

const Fonts::Image& Fonts::image(Atlas& atlas, int font, unsigned glyph, float pixelsPerEm, float outline) {
    const int pixels = rasterSize(pixelsPerEm);
    Image& image = images_[{font, glyph, pixels, outline}];
    if (atlas.holds(image.region)) return image;

    const auto [face, embolden] = fonts_[font];
    FT_Set_Pixel_Sizes(face, 0, pixels);
    FT_Load_Glyph(face, glyph, kLoadFlags);
    const auto toFixed = [pixels](float ems) { return static_cast<FT_Pos>(ems * pixels * kFixedPoint); };
    // Emboldening grows a glyph to the right and upwards only.
    FT_Outline_Embolden(&face->glyph->outline, toFixed(embolden + 2 * outline));
    FT_Outline_Translate(&face->glyph->outline, -toFixed(outline), -toFixed(outline + embolden / 2));
    FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);

    const FT_Bitmap& coverage = face->glyph->bitmap;
    Bitmap bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            std::fill_n(bitmap.at(x, y), 3, 255);
            bitmap.at(x, y)[3] = coverage.buffer[y * coverage.pitch + x];
        }
    }
    const Vec2 corner(face->glyph->bitmap_left, face->glyph->bitmap_top - bitmap.height);
    return image = {atlas.add(bitmap),
                    {corner / Vec2(pixels), (corner + Vec2(bitmap.width, bitmap.height)) / Vec2(pixels)}};
}

int Fonts::fontOf(char32_t character) const {
    const auto found =
        std::ranges::find_if(fonts_, [&](const Font& font) { return FT_Get_Char_Index(font.face, character) != 0; });
    return found == fonts_.end() ? -1 : static_cast<int>(found - fonts_.begin());
}

}  // namespace crumple
