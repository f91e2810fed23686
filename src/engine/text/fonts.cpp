/*
 * Shapes lines of text into placed glyphs and keeps pictures of those glyphs in an atlas. HarfBuzz
 * shapes a plain left-to-right line font by font, and raqm takes the rest; the font and glyph
 * numbers that come out are what `image` is then asked for. An entry is served from the atlas,
 * from a bitmap that the drawing thread has finished, from a nearby size, or by rendering on the
 * spot. Keys reach that thread through a queue and bitmaps come back in the entry, both under
 * `mutex_`. The map, the atlas and the shaping buffers are used without the lock, so shaping and
 * fetching images must not run on two threads at once.
 */
#include "engine/text/fonts.h"

#include <ft2build.h>
#include <hb-ft.h>
#include <raqm.h>
#include <utf8proc.h>
#include FT_OUTLINE_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

#include "engine/content/codec.h"
#include "engine/content/content.h"

namespace crumple {
namespace {

// Shaping runs at this one size and its results are divided back into ems, so they serve every
// drawing size.
constexpr int kShapingPixels = 128;
// FreeType and HarfBuzz count here in 64ths of a pixel.
constexpr float kFixedPoint = 64;
// Without hinting, advances and shapes scale evenly with size, which lets lengths shaped at one
// size fit glyphs drawn at another. Embedded bitmaps are refused because emboldening works on an
// outline.
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

/// Glyphs are drawn at sizes a third of an octave apart, so that a growing text does not draw them anew every frame.
int rasterSizeOf(float pixelsPerEm) {
    // Rounds up to the next step, so that a glyph is normally shrunk rather than enlarged: 41 to
    // 50 all give 51, while 40 gives 40. Above 256 the size stays at 256 and the picture is
    // stretched.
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
    // Common doubles as "nothing found yet", which is why the loop skips common characters before
    // comparing.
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

// The pointer is cached per thread and looked up again once the content's serial differs, since
// the fonts belong to the content they were loaded from.
Fonts& Fonts::shared() {
    // Every text asks for them each time that it is drawn, and finding the asset by its type and name, which compares
    // the names of types, cost about as much as drawing a letter.
    struct Known {
        std::uint64_t content = 0;
        Fonts* fonts = nullptr;
    };
    thread_local Known known;
    if (!known.fonts || known.content != content().serial())
        known = {content().serial(), &content().asset<Fonts>("engine.yaml")};
    return *known.fonts;
}

Fonts::Fonts(const std::string& settingsFile) {
    static std::atomic<std::uint64_t> made = 0;
    // Counts from 1, so 0 is free to mean no fonts at all.
    serial_ = ++made;
    ensure(FT_Init_FreeType(&library_) == 0, "FreeType does not start");
    for (const Value& font : content().load(settingsFile).require("fonts").items()) {
        const std::string file = font.require("file").text();
        FT_Face face = nullptr;
        FT_Face shapingFace = nullptr;
        // Two faces are opened from one file because setting a size changes the face: drawing sets
        // a new size for each glyph, and shaping needs its size to stay put.
        if (FT_New_Face(library_, file.c_str(), 0, &face) != 0 ||
            FT_New_Face(library_, file.c_str(), 0, &shapingFace) != 0)
            font.fail("the font " + file + " is not installed");
        FT_Set_Pixel_Sizes(shapingFace, 0, kShapingPixels);
        // The shaper takes its own reference to the face, which the destructor must release while
        // the library still exists.
        hb_font_t* shaper = hb_ft_font_create_referenced(shapingFace);
        hb_ft_font_set_load_flags(shaper, kLoadFlags);
        // The place in this list is the font number used in shaped glyphs and keys, and also the
        // order in which fonts are tried for a character.
        fonts_.push_back({face, font["embolden"].orElse(0.0f), shapingFace, shaper, file});
    }
    buffer_ = hb_buffer_create();
    queue_.reserve(kQueueRoom);
}

Fonts::~Fonts() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the lock, as the drawing thread could otherwise test the flag, miss the change
        // and then sleep through the notification.
        stopping_ = true;
    }
    asked_.notify_all();
    // The thread reads `fonts_` and writes to entries, so it has to end before anything is freed.
    // It finishes the glyph in hand and leaves the rest of the queue.
    if (drawer_.joinable()) drawer_.join();
    hb_buffer_destroy(buffer_);
    // Shapers go before the library, as each still holds a face of it. Closing the library then
    // closes the faces that remain.
    for (const Font& font : fonts_) hb_font_destroy(font.shaper);
    FT_Done_FreeType(library_);
}

std::span<const Fonts::Shaped> Fonts::shape(std::u32string_view line, bool rightToLeft) {
    shaped_.clear();
    if (line.empty()) return shaped_;
    const auto script = soleScript(line);
    // HarfBuzz is given one script and one direction for a run, so the short way needs a line that
    // has a single script, holds nothing that reorders, and is not asked for from right to left.
    if (!rightToLeft && script && std::ranges::none_of(line, reorders)) {
        shapeEachFont(line, *script);
    } else {
        shapeMixed(line, rightToLeft);
    }
    return shaped_;
}

void Fonts::shapeEachFont(std::u32string_view line, int script) {
    // A character that no font has falls to the first font, which shows its missing-glyph shape.
    const auto fontAt = [&](std::size_t i) { return std::max(fontOf(line[i]), 0); };
    for (std::size_t begin = 0, end = 0; begin < line.size(); begin = end) {
        const int font = fontAt(begin);
        // Extends the run while the font stays the same; `end` then becomes the next `begin`, so
        // each character falls into exactly one run.
        for (end = begin + 1; end < line.size() && fontAt(end) == font;) ++end;
        hb_buffer_clear_contents(buffer_);
        // The whole line is passed with the run marked inside it, so that the shaper sees the
        // neighbouring characters and the clusters count from the start of the line, not of the
        // run.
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
            // One em is 128 * 64 = 8192 units, so an advance of 4096 becomes 0.5.
            const float advance = places[i].x_advance / kEm;
            // Room for the emboldening goes only to glyphs that move the pen. A combining mark
            // with no advance keeps none, or it would push the next letter away.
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
        // Fonts are set one character at a time, by the same choice as in `shapeEachFont`, and
        // with the shaping faces, whose size the division below relies on.
        raqm_set_freetype_face_range(shaper.get(), fonts_[std::max(fontOf(line[i]), 0)].shapingFace, i, 1);
    }
    raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);

    std::size_t count = 0;
    // If the layout fails, `count` stays 0 and the line yields no glyphs.
    const raqm_glyph_t* glyphs = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        // raqm reports a face rather than a number, so the number is found again from the face.
        // The search succeeds because the faces came from this list.
        const auto font = std::ranges::find(fonts_, glyph.ftface, &Font::shapingFace);
        constexpr float kEm = kShapingPixels * kFixedPoint;
        shaped_.push_back({static_cast<int>(font - fonts_.begin()), glyph.index, static_cast<int>(glyph.cluster),
                           Vec2(glyph.x_offset, glyph.y_offset) / kEm,
                           glyph.x_advance / kEm + (glyph.x_advance > 0 ? font->embolden : 0)});
    }
}

namespace {

void markDrawn(std::array<std::uint64_t, 2>& drawnIn, std::uint64_t frame) {
    // Repeated draws in one frame change nothing, which keeps the earlier frame in the second
    // slot: {5, 4} becomes {6, 5} in frame 6 and stays so until frame 7.
    if (drawnIn[0] != frame) drawnIn = {frame, drawnIn[0]};
}

std::uint8_t toByte(float share) {
    // Rounds to the nearest byte, so 0.5 gives 127.5 and then 128; values outside 0 to 1 are
    // clamped first.
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255));
}

std::uint32_t packColour(Color colour) {
    return std::uint32_t{toByte(colour.r)} << 24 | std::uint32_t{toByte(colour.g)} << 16 |
           std::uint32_t{toByte(colour.b)} << 8 | toByte(colour.a);
}

Color unpackColour(std::uint32_t packed) {
    return Color::fromBytes(packed >> 24 & 0xff, packed >> 16 & 0xff, packed >> 8 & 0xff, packed & 0xff);
}

/// Never none: the fill is always opaque.
std::uint64_t packColours(Color fill, Color outline) {
    // The opaque fill keeps the upper half from being 0, the value that marks a white glyph in a
    // key. It also lets a fading letter share one picture at every alpha.
    return std::uint64_t{packColour(fill.withAlpha(1))} << 32 | packColour(outline);
}

std::pair<Color, Color> unpackColours(std::uint64_t packed) {
    return {unpackColour(static_cast<std::uint32_t>(packed >> 32)), unpackColour(static_cast<std::uint32_t>(packed))};
}

}  // namespace

const Fonts::Image& Fonts::image(Atlas& atlas, int font, unsigned glyph, float pixelsPerEm, float outline,
                                 bool resizing) {
    return image(atlas, Key{font, glyph, outline, 0, rasterSize(pixelsPerEm)}, resizing);
}

int Fonts::rasterSize(float pixelsPerEm) {
    // The letters of a text are all drawn at one size, which takes a logarithm and a power to find.
    if (pixelsPerEm != lastPixelsPerEm_) {
        lastPixelsPerEm_ = pixelsPerEm;
        lastRasterSize_ = rasterSizeOf(pixelsPerEm);
    }
    return lastRasterSize_;
}

const Fonts::Image& Fonts::image(Atlas& atlas, int font, unsigned glyph, float pixelsPerEm, float outline,
                                 bool resizing, Color fill, Color outlineColor) {
    return image(atlas, Key{font, glyph, outline, packColours(fill, outlineColor), rasterSize(pixelsPerEm)}, resizing);
}

const Fonts::Image* Fonts::held(Atlas& atlas, Entry* found) {
    // The entry outlives its picture: once the atlas has dropped the region, the caller goes on to
    // the full search, which draws it again.
    if (!found || !atlas.holds(found->image.region)) return nullptr;
    markDrawn(found->drawnIn, atlas.frame);
    return &found->image;
}

const Fonts::Image& Fonts::image(Atlas& atlas, Entry*& found, int font, unsigned glyph, float pixelsPerEm,
                                 float outline, bool resizing) {
    if (const Image* image = held(atlas, found)) return *image;
    return image(atlas, Key{font, glyph, outline, 0, rasterSize(pixelsPerEm)}, resizing, &found);
}

const Fonts::Image& Fonts::image(Atlas& atlas, Entry*& found, int font, unsigned glyph, float pixelsPerEm,
                                 float outline, bool resizing, Color fill, Color outlineColor) {
    if (const Image* image = held(atlas, found)) return *image;
    return image(atlas, Key{font, glyph, outline, packColours(fill, outlineColor), rasterSize(pixelsPerEm)}, resizing,
                 &found);
}

const Fonts::Image& Fonts::image(Atlas& atlas, const Key& key, bool resizing, Entry** found) {
    // An unknown key gets an empty entry at once. Map nodes do not move when others are added, so
    // the queue and the callers may keep pointers to entries.
    const auto at = images_.try_emplace(key).first;
    Entry& entry = at->second;
    if (found) *found = &entry;
    // A finished bitmap is taken only if the atlas lacks the picture, so the same glyph is not
    // added twice.
    if (atlas.holds(entry.image.region) || takeDrawn(atlas, entry)) {
        markDrawn(entry.drawnIn, atlas.frame);
        return entry.image;
    }
    // While drawing ahead, nothing is rendered here. The image returned may have no valid region
    // yet, and the count tells how many were still missing.
    if (atlas.ahead) {
        if (atlas.aheadLetters) ask(key, entry);
        ++atlas.aheadWaiting;
        return entry.image;
    }
    if (Entry* near = resizing ? standIn(atlas, at) : nullptr) {
        ask(key, entry);
        markDrawn(near->drawnIn, atlas.frame);
        return near->image;
    }
    {
        // Drawn here and now, as nothing can stand in for it; the other thread passes it over if it is still asked.
        const std::scoped_lock lock(mutex_);
        // A drawing already under way is left to finish. Its bitmap then waits in the entry and is
        // used if the atlas drops this picture later.
        if (entry.ahead == Ahead::asked) entry.ahead = Ahead::none;
    }
    const int font = std::get<0>(key);
    auto [padded, box] = render(fonts_[font].face, fonts_[font].embolden, key);
    entry.image = {atlas.addPadded(std::move(padded)), box};
    markDrawn(entry.drawnIn, atlas.frame);
    return entry.image;
}

bool Fonts::takeDrawn(Atlas& atlas, Entry& entry) {
    Bitmap drawn;
    {
        const std::scoped_lock lock(mutex_);
        if (entry.ahead != Ahead::ready) return false;
        if (atlas.ahead) {
            // The room is tested before the cost is taken off, so the last bitmap may overshoot:
            // with 100 left, one of 20 by 20 still goes in, leaving -300, and the next is refused.
            if (atlas.aheadRoom <= 0) return false;
            atlas.aheadRoom -= static_cast<long>(entry.drawn.width) * entry.drawn.height;
        }
        // Back to none, so that the glyph can be asked for again should the atlas lose it.
        entry.ahead = Ahead::none;
        drawn = std::move(entry.drawn);
        entry.drawn = {};
        entry.image.box = entry.drawnBox;
    }
    // Added after the lock is released, so that the drawing thread need not wait for the atlas.
    entry.image.region = atlas.addPadded(std::move(drawn));
    return true;
}

Fonts::Entry* Fonts::standIn(const Atlas& atlas, Entries::iterator at) {
    const auto& [font, glyph, outline, colours, pixels] = at->first;
    const auto sameGlyph = [&](Entries::iterator other) {
        const auto& [otherFont, otherGlyph, otherOutline, otherColours, otherPixels] = other->first;
        // Pixels come last in the key, so the sizes of one glyph are neighbours and each walk can
        // stop at the first mismatch. For 51 pixels, sizes from 26 to 102 pass.
        return otherFont == font && otherGlyph == glyph && otherOutline == outline && otherColours == colours &&
               otherPixels <= 2 * pixels && 2 * otherPixels >= pixels;
    };
    const auto stands = [&](const Entry& entry) {
        const bool drawnBefore =
            atlas.frame > 1 && std::ranges::find(entry.drawnIn, atlas.frame - 1) != entry.drawnIn.end();
        return drawnBefore && atlas.holds(entry.image.region);
    };
    for (auto larger = std::next(at); larger != images_.end() && sameGlyph(larger); ++larger) {
        if (stands(larger->second)) return &larger->second;
    }
    // `smaller` stays one step above the entry under test, so that `begin()` is checked before
    // stepping back.
    for (auto smaller = at; smaller != images_.begin() && sameGlyph(std::prev(smaller)); --smaller) {
        if (stands(std::prev(smaller)->second)) return &std::prev(smaller)->second;
    }
    return nullptr;
}

void Fonts::finishDrawingAhead() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, as the last key leaves it before its glyph is rendered;
    // `busy_` covers that time. The bitmaps still enter the atlas only through a later `image`
    // call.
    drawn_.wait(lock, [&] { return next_ == queue_.size() && !busy_; });
}

void Fonts::ask(const Key& key, Entry& entry) {
    const std::scoped_lock lock(mutex_);
    // A glyph that is queued, being drawn or ready is not queued again, however many letters ask
    // for it.
    if (entry.ahead != Ahead::none) return;
    entry.ahead = Ahead::asked;
    queue_.emplace_back(key, &entry);
    // The thread starts with the first request, so fonts that never ask for one run without it.
    if (!drawer_.joinable()) drawer_ = std::thread([this] { drawAway(); });
    asked_.notify_one();
}

/// With faces of its own, as a face serves one thread at a time.
void Fonts::drawAway() {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
    const bool started = FT_Init_FreeType(&library) == 0;
    for (const Font& font : fonts_) {
        FT_Face face = nullptr;
        if (started && FT_New_Face(library, font.file.c_str(), 0, &face) != 0) face = nullptr;
        // A face that failed to open is kept as null, so that the places still match the font
        // numbers.
        faces.push_back(face);
    }
    std::unique_lock lock(mutex_);
    for (;;) {
        asked_.wait(lock, [&] { return stopping_ || next_ < queue_.size(); });
        if (stopping_) break;
        // Copied out, as the queue may be cleared just below or grow while the lock is open.
        const auto [key, entry] = queue_[next_++];
        // The queue is emptied only once all of it is taken, which keeps its memory for reuse and
        // spares shifting the keys that remain.
        if (next_ == queue_.size()) {
            queue_.clear();
            next_ = 0;
        }
        const int font = std::get<0>(key);
        // The entry may have been drawn by the caller in the meantime, or stand in the queue a
        // second time after that; its state tells. Waiters are woken here too, since this may have
        // been the last key.
        if (entry->ahead != Ahead::asked || !faces[font]) {
            if (entry->ahead == Ahead::asked) entry->ahead = Ahead::none;
            drawn_.notify_all();
            continue;
        }
        entry->ahead = Ahead::drawing;
        busy_ = true;
        // Rendering is the slow part, so the lock is open for it. The state `drawing` keeps others
        // from asking again or taking the bitmap meanwhile.
        lock.unlock();
        Drawn drawn = render(faces[font], fonts_[font].embolden, key);
        lock.lock();
        busy_ = false;
        entry->drawn = std::move(drawn.padded);
        entry->drawnBox = drawn.box;
        // Set with the bitmap and its box under one lock, so whoever sees `ready` finds both
        // complete.
        entry->ahead = Ahead::ready;
        drawn_.notify_all();
    }
    lock.unlock();
    if (started) FT_Done_FreeType(library);
}

Fonts::Drawn Fonts::render(FT_Face face, float embolden, unsigned glyph, int pixels, float outline) {
    FT_Set_Pixel_Sizes(face, 0, pixels);
    FT_Load_Glyph(face, glyph, kLoadFlags);
    const auto toFixed = [pixels](float ems) { return static_cast<FT_Pos>(ems * pixels * kFixedPoint); };
    // Emboldening grows a glyph to the right and upwards only.
    FT_Outline_Embolden(&face->glyph->outline, toFixed(embolden + 2 * outline));
    FT_Outline_Translate(&face->glyph->outline, -toFixed(outline), -toFixed(outline + embolden / 2));
    FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);

    const FT_Bitmap& coverage = face->glyph->bitmap;
    const int width = static_cast<int>(coverage.width), height = static_cast<int>(coverage.rows);
    // White, with a clear border, as the atlas takes it.
    Bitmap padded(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are stepped by the pitch, which can be larger than the width.
            const std::uint8_t alpha = coverage.buffer[y * coverage.pitch + x];
            std::fill_n(padded.at(x + 1, y + 1), Bitmap::kChannels, alpha);
        }
    }
    // FreeType gives the top row's height above the baseline, so taking off the height gives the
    // lower edge. The box leaves out the clear border: left 2, top 30, 18 by 28 at 40 pixels gives
    // (0.05, 0.05) to (0.5, 0.75).
    const Vec2 corner(face->glyph->bitmap_left, face->glyph->bitmap_top - height);
    return {std::move(padded), {corner / Vec2(pixels), (corner + Vec2(width, height)) / Vec2(pixels)}};
}

Fonts::Drawn Fonts::render(FT_Face face, float embolden, const Key& key) {
    const auto& [font, glyph, outline, colours, pixels] = key;
    if (colours == 0) return render(face, embolden, glyph, pixels, outline);
    // Both use the face's single glyph slot, which works because each render copies its coverage
    // into a bitmap of its own before the next begins.
    const Drawn under = render(face, embolden, glyph, pixels, outline), over = render(face, embolden, glyph, pixels, 0);
    // Both lie on the same pixels from the pen, the glyph within its outline; rows run down from the top. Each pixel is
    // the glyph over the outline, as drawing one over the other would blend them, with its colours times its alpha.
    const int right = static_cast<int>(std::lround((over.box.min.x - under.box.min.x) * pixels));
    const int down = static_cast<int>(std::lround((under.box.max.y - over.box.max.y) * pixels));
    const auto [fill, outlineColor] = unpackColours(colours);
    Bitmap padded(under.padded.width, under.padded.height);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            const int overX = x - right, overY = y - down;
            const bool inside = overX >= 0 && overY >= 0 && overX < over.padded.width && overY < over.padded.height;
            const float glyphCover = inside ? over.padded.at(overX, overY)[3] / 255.0f : 0;
            // The outline shows only where the glyph leaves room: with a glyph cover of 0.75 and a
            // full outline of alpha 0.8 it adds 0.2, for a total alpha of 0.95.
            const float outlineCover = under.padded.at(x, y)[3] / 255.0f * outlineColor.a * (1 - glyphCover);
            const Color both = fill * glyphCover + outlineColor.withAlpha(1) * outlineCover;
            std::uint8_t* pixel = padded.at(x, y);
            pixel[0] = toByte(both.r);
            pixel[1] = toByte(both.g);
            pixel[2] = toByte(both.b);
            pixel[3] = toByte(glyphCover + outlineCover);
        }
    }
    // The outlined shape encloses the glyph, so its box serves for both.
    return {std::move(padded), under.box};
}

int Fonts::fontOf(char32_t character) const {
    // Glyph 0 means that a font lacks the character. The first font with another answer wins, and
    // -1 says that none has it.
    const auto found =
        std::ranges::find_if(fonts_, [&](const Font& font) { return FT_Get_Char_Index(font.face, character) != 0; });
    return found == fonts_.end() ? -1 : static_cast<int>(found - fonts_.begin());
}

}  // namespace crumple
