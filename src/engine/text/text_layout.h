#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/text/fonts.h"

namespace crumple {

class DrawList;

enum class Align { left, centre, right };
constexpr auto enumNames(Align) {
    return std::array{"left", "centre", "right"};
}

/// The characters of a text in which `<color=#rrggbb>` (or `<color=yellow>`) and `</color>` may colour stretches.
struct StyledText {
    StyledText() = default;
    StyledText(std::string_view text, bool markup) { read(text, markup); }
    /// Replaces the characters, in the memory that they had.
    void read(std::string_view text, bool markup);

    std::u32string characters;
    std::vector<std::optional<Color>> colors;  ///< For each character.
};

/// A text shaped, wrapped and shrunk until it fits its box. A text with Arabic in it runs from right to left.
struct TextLayout {
    struct Request {
        std::string text;
        float size = 0;           ///< Of an em.
        std::optional<Vec2> box;  ///< Without one, only line breaks limit it.
        Align align = Align::centre;
        bool wrap = false;
        bool markup = false;
    };
    struct Glyph {
        int font;
        unsigned id;
        int character;  ///< Its place in reading order.
        Vec2 pen;       ///< From the middle of the box.
        std::optional<Color> color;
        /// What its picture was found as in each of the layout's looks.
        mutable std::array<Fonts::Entry*, 2> found{};
    };

    TextLayout() = default;
    explicit TextLayout(const Request& request) { layOut(request); }
    /// Lays the text out anew in the memory of the last layout, which a text that changes every frame needs.
    void layOut(const Request& request);

    /// With an `outline`, in ems, it draws only the fattened shapes that go behind the text.
    void draw(DrawList& list, Vec2 centre, Color color, int visibleCharacters = std::numeric_limits<int>::max(),
              float outline = 0) const;
    /// Each letter over its outline, from one picture of both, so that each lies over the letters before it, outline
    /// and all.
    void drawOutlined(DrawList& list, Vec2 centre, Color color, Color outlineColor, float outline,
                      int visibleCharacters = std::numeric_limits<int>::max()) const;

    std::vector<Glyph> glyphs;
    float size = 0;  ///< Of an em, after shrinking.
    Vec2 extent;
    Vec2 end;  ///< Where the next character would go.

private:
    /// The pixels per em that it was last drawn at, and the frame in which they changed: the letters of a text that
    /// grows or shrinks may be drawn from a size at hand while the new one is made.
    mutable float drawnAt_ = 0;
    mutable std::uint64_t resizedIn_ = 0;

    /// How its letters were last drawn: a text with an outline drawn behind it is drawn in two looks each frame.
    struct Look {
        std::uint64_t fonts = 0;
        float pixelsPerEm = 0;
        float outline = 0;
        bool outlined = false;
        Color fill, outlineColor;
        bool operator==(const Look&) const = default;
    };
    mutable std::array<Look, 2> looks_{};
    mutable std::size_t lastLook_ = 0;

    /// Notes the size that the letters are drawn at, and whether it changed in this frame.
    bool resizing(const DrawList& list, float pixelsPerEm) const;
    /// Which of `looks_` is `look`, which takes the place of the one used longer ago if neither is.
    std::size_t lookOf(const Look& look) const;
};

}  // namespace crumple
