#pragma once

#include <map>
#include <span>
#include <string>
#include <tuple>

#include "engine/graphics/atlas.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace crumple {

/// The fonts listed in engine.yaml. Each character comes from the first that has it. Lengths are in ems.
class Fonts {
public:
    struct Shaped {
        int font;
        unsigned glyph;
        int character;  ///< The index of the first character that it stands for.
        Vec2 offset;
        float advance;
    };
    struct Image {
        Atlas::Region region;
        Bounds box;  ///< From the pen; empty for a space.
    };

    static Fonts& shared();
    explicit Fonts(const std::string& settingsFile);
    ~Fonts();

    bool has(char32_t character) const { return fontOf(character) >= 0; }
    /// One line's glyphs, from left to right, good until the next call. A line that needs no bidirectional pass, as
    /// every line of most languages, is shaped into buffers kept from one call to the next, so it costs no memory.
    std::span<const Shaped> shape(std::u32string_view line, bool rightToLeft);
    /// A glyph, sharp at `pixelsPerEm`, and fattened by `outline` on every side.
    const Image& image(Atlas& atlas, int font, unsigned glyph, float pixelsPerEm, float outline);

private:
    struct Font {
        FT_FaceRec_* face;
        float embolden;
        /// A face of its own, which stays at the size that shaping uses while the other draws at any.
        FT_FaceRec_* shapingFace;
        hb_font_t* shaper;
    };

    int fontOf(char32_t character) const;
    void shapeEachFont(std::u32string_view line, int script);
    void shapeMixed(std::u32string_view line, bool rightToLeft);

    FT_LibraryRec_* library_ = nullptr;
    std::vector<Font> fonts_;
    hb_buffer_t* buffer_ = nullptr;
    std::vector<Shaped> shaped_;
    std::map<std::tuple<int, unsigned, int, float>, Image> images_;
};

}  // namespace crumple
