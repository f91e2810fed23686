/*
 * Turns a string with colour tags into placed glyphs and draws them as textured quads. Laying out
 * reads the tags, shapes the whole text to measure its characters, then breaks it into rows and
 * shrinks the size until they fit, and at last shapes each row again to place its glyphs. Measures
 * stay in ems until the size is known, so a new size needs new rows but no new measuring. Drawing
 * goes over the finished glyphs and remembers the pictures found for them.
 */
#include "engine/text/text_layout.h"

#include <linebreak.h>

#include "engine/graphics/draw_list.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace crumple {
namespace {

constexpr float kLineHeight = 1.25f;
/// Capitals are centred on their line when the baseline is this far below its middle.
constexpr float kBaselineDrop = 0.38f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestFraction = 0.1f;
/// Room that a layout keeps from the first, so that a score or a name that grows needs no more.
constexpr std::size_t kGlyphsKept = 16;

bool isArabic(char32_t c) {
    return c >= 0x600 && c <= 0x6ff;
}
bool isHangul(char32_t c) {
    return c >= 0xac00 && c <= 0xd7a3;
}

/// The characters from `begin` up to `end`.
struct Row {
    std::size_t begin, end;
    float width;
};

/// What a layout works in. A thread keeps one, so that laying a text out again costs no memory.
struct Scratch {
    StyledText text;
    std::vector<float> advances;
    std::vector<char> breaks;
    std::vector<Row> rows;
};

class Wrapper {
public:
    // Advances are summed per character, since one character may shape into several glyphs, and
    // several may share one, which leaves the others at zero. The scratch's text must not change
    // while this is in use.
    Wrapper(Scratch& scratch, bool rightToLeft)
        : text_(scratch.text.characters), advances_(scratch.advances), breaks_(scratch.breaks) {
        advances_.assign(text_.size(), 0);
        breaks_.resize(text_.size());
        for (const auto& glyph : Fonts::shared().shape(text_, rightToLeft)) advances_[glyph.character] += glyph.advance;
        static_assert(sizeof(utf32_t) == sizeof(char32_t));
        init_linebreak();
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text_.data()), text_.size(), nullptr, breaks_.data());
    }

    // Fills rows greedily, with `width` in ems. It remembers the last place to break and ends the
    // row there once ink passes the width; spaces at the end do not count. With advances of 1 and
    // a width of 5, "ab cd ef" gives "ab cd", then "ef" from character 6.
    void rows(float width, std::vector<Row>& rows) const {
        rows.clear();
        for (std::size_t begin = 0; begin < text_.size();) {
            std::size_t next = begin;
            Row row{begin, begin, 0};
            float reach = 0, inked = 0;
            for (std::size_t i = begin, inkEnd = begin; i < text_.size(); ++i) {
                reach += advances_[i];
                if (text_[i] != ' ' && text_[i] != '\n') {
                    inked = reach;
                    inkEnd = i + 1;
                }
                // A word too wide for the row has no earlier break, so it stays whole and
                // overflows, which the caller answers by shrinking. The last character counts as a
                // break too, so `next` passes `begin` and the outer loop ends.
                if (inked > width && next > begin) break;
                if (!mayBreakAfter(i)) continue;
                row = {begin, inkEnd, inked};
                next = i + 1;
                if (text_[i] == '\n') break;
            }
            rows.push_back(row);
            begin = next;
        }
    }

private:
    bool mayBreakAfter(std::size_t i) const {
        if (i + 1 == text_.size() || text_[i] == '\n') return true;
        // The library would break inside Korean words and before small kana.
        constexpr std::u32string_view kSmallKana = U"ぁぃぅぇぉっゃゅょァィゥェォッャュョー";
        if ((isHangul(text_[i]) && isHangul(text_[i + 1])) || kSmallKana.find(text_[i + 1]) != kSmallKana.npos)
            return false;
        return breaks_[i] == LINEBREAK_ALLOWBREAK;
    }

    const std::u32string& text_;
    std::vector<float>& advances_;
    std::vector<char>& breaks_;
};

// In ems. There must be at least one row, or the maximum would be undefined and the count less one
// would wrap round. Three rows are 2 * 1.25 + 1 = 3.5 high.
Vec2 extentOf(const std::vector<Row>& rows) {
    return {std::ranges::max(rows, {}, &Row::width).width, (rows.size() - 1) * kLineHeight + 1};
}

std::optional<Color> parseTagColor(std::string_view value) {
    return Color::parse(value == "yellow" ? "#ffff00" : value);
}

}  // namespace

void StyledText::read(std::string_view text, bool markup) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    characters.clear();
    colors.clear();
    // Tags nest rarely and never deep; more than this many open at once colour as the last of them.
    constexpr std::size_t kDeepest = 8;
    std::array<Color, kDeepest> open;
    std::size_t opened = 0;
    while (!text.empty()) {
        const std::size_t tagEnd = text.find('>');
        // A tag whose colour does not parse stays in the text as plain characters. So do all tags
        // without markup, closing ones included, because `opened` then stays 0.
        const auto color = markup && text.starts_with(kOpen) && tagEnd != text.npos
                               ? parseTagColor(text.substr(kOpen.size(), tagEnd - kOpen.size()))
                               : std::nullopt;
        if (color) {
            open[std::min(opened++, kDeepest - 1)] = *color;
        } else if (text.starts_with(kClose) && opened > 0) {
            --opened;
        } else {
            // Searching from 1 takes a '<' that begins no tag along as text, so that the loop
            // moves on: "1 < 2" is read as "1 " and "< 2".
            const std::string_view plain = text.substr(0, text.find('<', 1));
            decodeUtf8(plain, characters);
            colors.resize(characters.size(),
                          opened == 0 ? std::nullopt : std::optional(open[std::min(opened, kDeepest) - 1]));
            text.remove_prefix(plain.size());
            continue;
        }
        text.remove_prefix(tagEnd + 1);
    }
}

void TextLayout::layOut(const Request& request) {
    thread_local Scratch scratch;
    glyphs.clear();
    glyphs.reserve(kGlyphsKept);
    size = request.size;
    extent = end = {};
    const StyledText& text = scratch.text;
    scratch.text.read(request.text, request.markup);
    if (text.characters.empty()) return;
    glyphs.reserve(text.characters.size());
    const bool rightToLeft = std::ranges::any_of(text.characters, isArabic);
    const Wrapper wrapper(scratch, rightToLeft);

    std::vector<Row>& rows = scratch.rows;
    // A smaller size makes the box wider in ems, so the rows are broken anew: 200 units are 4 ems
    // at 50 and about 4.2 at 47.5. At a tenth of the requested size it stops, even if the text
    // still overflows.
    for (;; size *= kShrinkStep) {
        wrapper.rows(request.wrap && request.box ? request.box->x / size : INFINITY, rows);
        extent = extentOf(rows) * size;
        const bool fits = !request.box || (extent.x <= request.box->x && extent.y <= request.box->y);
        if (fits || size <= request.size * kSmallestFraction) break;
    }

    const float room = request.box ? request.box->x : extent.x;
    // y grows upwards, and the rows lie evenly about the middle. Three rows at size 10 have
    // baselines at 8.7, -3.8 and -16.3.
    float baseline = ((rows.size() - 1) * kLineHeight / 2 - kBaselineDrop) * size;
    for (const Row& row : rows) {
        const float slack = room - row.width * size;
        // The order of `Align` matters, as its value counts halves of the slack. With 100 of room
        // and a row of 40, the pen starts at -50, -20 or 10.
        Vec2 pen(slack * static_cast<int>(request.align) / 2 - room / 2, baseline);
        end = pen;
        const std::u32string_view line = std::u32string_view(text.characters).substr(row.begin, row.end - row.begin);
        for (const auto& glyph : Fonts::shared().shape(line, rightToLeft)) {
            const int character = static_cast<int>(row.begin) + glyph.character;
            glyphs.push_back({glyph.font, glyph.glyph, character, pen + glyph.offset * size, text.colors[character]});
            pen.x += glyph.advance * size;
        }
        // From right to left the next character goes at the row's left edge, where `end` already
        // is.
        if (!rightToLeft) end = pen;
        baseline -= kLineHeight * size;
    }
}

// The first drawing only notes its size, as 0 means not drawn yet. The frame is kept rather than a
// flag, so that a second drawing in the same frame gets the same answer.
bool TextLayout::resizing(const DrawList& list, float pixelsPerEm) const {
    if (pixelsPerEm != drawnAt_) {
        if (drawnAt_ > 0) resizedIn_ = list.atlas.frame;
        drawnAt_ = pixelsPerEm;
    }
    return resizedIn_ > 0 && resizedIn_ == list.atlas.frame;
}

std::size_t TextLayout::lookOf(const Look& look) const {
    for (std::size_t i = 0; i < looks_.size(); ++i) {
        if (looks_[i] == look) return lastLook_ = i;
    }
    const std::size_t older = 1 - lastLook_;
    looks_[older] = look;
    // Entries found for the replaced look do not fit the new one, so its slot is emptied in each
    // glyph. The other slot keeps its entries.
    for (const Glyph& glyph : glyphs) glyph.found[older] = nullptr;
    return lastLook_ = older;
}

void TextLayout::draw(DrawList& list, Vec2 centre, Color color, int visibleCharacters, float outline) const {
    Fonts& fonts = Fonts::shared();
    const float pixelsPerEm = size * list.pixelsPerUnit();
    const bool resizing = this->resizing(list, pixelsPerEm);
    const std::size_t look = lookOf({fonts.serial(), pixelsPerEm, outline, false, {}, {}});
    for (const Glyph& glyph : glyphs) {
        if (glyph.character >= visibleCharacters) continue;
        const auto& [region, box] =
            fonts.image(list.atlas, glyph.found[look], glyph.font, glyph.id, pixelsPerEm, outline, resizing);
        // An outline has one colour, whatever the tags say. A tagged letter takes the text's
        // alpha, so that it fades with the rest.
        const Color shade = glyph.color && outline == 0 ? glyph.color->withAlpha(color.a) : color;
        const Vec2 pen = centre + glyph.pen;
        if (box.size().x > 0) list.quad({pen + box.min * size, pen + box.max * size}, region, shade);
    }
}

void TextLayout::drawOutlined(DrawList& list, Vec2 centre, Color color, Color outlineColor, float outline,
                              int visibleCharacters) const {
    Fonts& fonts = Fonts::shared();
    const float pixelsPerEm = size * list.pixelsPerUnit();
    const bool resizing = this->resizing(list, pixelsPerEm);
    const std::size_t look = lookOf({fonts.serial(), pixelsPerEm, outline, true, color, outlineColor});
    for (const Glyph& glyph : glyphs) {
        if (glyph.character >= visibleCharacters) continue;
        const auto& [region, box] = fonts.image(list.atlas, glyph.found[look], glyph.font, glyph.id, pixelsPerEm,
                                                outline, resizing, glyph.color.value_or(color), outlineColor);
        const Vec2 pen = centre + glyph.pen;
        // The picture was made with both colours, so the tint is white and brings only the alpha.
        if (box.size().x > 0)
            list.quad({pen + box.min * size, pen + box.max * size}, region, kWhite.withAlpha(color.a));
    }
}

}  // namespace crumple
