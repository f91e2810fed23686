#include "engine/text/fonts.h"

#include <ft2build.h>
#include <hb-ft.h>
#include <raqm.h>
#include <utf8proc.h>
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

/// Whether a character can move another out of reading order, so that the line needs the bidirectional pass.
bool reorders(char32_t character) {
    switch (utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->bidi_class) {
        case UTF8PROC_BIDI_CLASS_R:
        case UTF8PROC_BIDI_CLASS_AL:
        case UTF8PROC_BIDI_CLASS_AN:
        case UTF8PROC_BIDI_CLASS_LRE:
        case UTF8PROC_BIDI_CLASS_LRO:
        case UTF8PROC_BIDI_CLASS_RLE:
        case UTF8PROC_BIDI_CLASS_RLO:
        case UTF8PROC_BIDI_CLASS_PDF:
        case UTF8PROC_BIDI_CLASS_LRI:
        case UTF8PROC_BIDI_CLASS_RLI:
        case UTF8PROC_BIDI_CLASS_FSI:
        case UTF8PROC_BIDI_CLASS_PDI: return true;
        default: return false;
    }
}

/// The one script of a line, digits and punctuation aside; none if it mixes two, and common if it has none.
std::optional<hb_script_t> soleScript(std::u32string_view line) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    hb_script_t sole = HB_SCRIPT_COMMON;
    for (const char32_t character : line) {
        const hb_script_t script = hb_unicode_script(unicode, character);
        if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN) continue;
        if (sole != HB_SCRIPT_COMMON && script != sole) return std::nullopt;
        sole = script;
    }
    return sole;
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
        FT_Face shapingFace = nullptr;
        if (FT_New_Face(library_, file.c_str(), 0, &face) != 0 ||
            FT_New_Face(library_, file.c_str(), 0, &shapingFace) != 0)
            font.fail("the font " + file + " is not installed");
        FT_Set_Pixel_Sizes(shapingFace, 0, kShapingPixels);
        hb_font_t* shaper = hb_ft_font_create_referenced(shapingFace);
        hb_ft_font_set_load_flags(shaper, kLoadFlags);
        fonts_.push_back({face, font["embolden"].orElse(0.0f), shapingFace, shaper});
    }
    buffer_ = hb_buffer_create();
}

Fonts::~Fonts() {
    hb_buffer_destroy(buffer_);
    for (const Font& font : fonts_) hb_font_destroy(font.shaper);
    FT_Done_FreeType(library_);
}

std::span<const Fonts::Shaped> Fonts::shape(std::u32string_view line, bool rightToLeft) {
    shaped_.clear();
    if (line.empty()) return shaped_;
    const auto script = soleScript(line);
    if (!rightToLeft && script && std::ranges::none_of(line, reorders)) {
        shapeEachFont(line, *script);
    } else {
        shapeMixed(line, rightToLeft);
    }
    return shaped_;
}

void Fonts::shapeEachFont(std::u32string_view line, int script) {
    const auto fontAt = [&](std::size_t i) { return std::max(fontOf(line[i]), 0); };
    for (std::size_t begin = 0, end = 0; begin < line.size(); begin = end) {
        const int font = fontAt(begin);
        for (end = begin + 1; end < line.size() && fontAt(end) == font;) ++end;
        hb_buffer_clear_contents(buffer_);
        hb_buffer_add_utf32(buffer_, reinterpret_cast<const std::uint32_t*>(line.data()), static_cast<int>(line.size()),
                            static_cast<unsigned>(begin), static_cast<int>(end - begin));
        hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer_, static_cast<hb_script_t>(script));
        hb_buffer_set_language(buffer_, hb_language_get_default());
        hb_shape(fonts_[font].shaper, buffer_, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer_, &count);
        constexpr float kEm = kShapingPixels * kFixedPoint;
        for (unsigned i = 0; i < count; ++i) {
            const float advance = places[i].x_advance / kEm;
            shaped_.push_back({font, infos[i].codepoint, static_cast<int>(infos[i].cluster),
                               Vec2(places[i].x_offset, places[i].y_offset) / kEm,
                               advance + (places[i].x_advance > 0 ? fonts_[font].embolden : 0)});
        }
    }
}

/// Arabic, or a line of two scripts, goes through the library that reorders and itemises, at the cost of some memory.
void Fonts::shapeMixed(std::u32string_view line, bool rightToLeft) {
    const std::unique_ptr<raqm_t, void (*)(raqm_t*)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), reinterpret_cast<const std::uint32_t*>(line.data()), line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        raqm_set_freetype_face_range(shaper.get(), fonts_[std::max(fontOf(line[i]), 0)].shapingFace, i, 1);
    }
    raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);

    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        const auto font = std::ranges::find(fonts_, glyph.ftface, &Font::shapingFace);
        constexpr float kEm = kShapingPixels * kFixedPoint;
        shaped_.push_back({static_cast<int>(font - fonts_.begin()), glyph.index, static_cast<int>(glyph.cluster),
                           Vec2(glyph.x_offset, glyph.y_offset) / kEm,
                           glyph.x_advance / kEm + (glyph.x_advance > 0 ? font->embolden : 0)});
    }
}

const Fonts::Image& Fonts::image(Atlas& atlas, int font, unsigned glyph, float pixelsPerEm, float outline) {
    const int pixels = rasterSize(pixelsPerEm);
    Image& image = images_[{font, glyph, pixels, outline}];
    if (atlas.holds(image.region)) return image;

    FT_Face face = fonts_[font].face;
    const float embolden = fonts_[font].embolden;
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
