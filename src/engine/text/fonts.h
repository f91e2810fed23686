#pragma once

#include <array>
#include <condition_variable>
#include <limits>
#include <map>
#include <memory_resource>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <tuple>

#include "engine/base/color.h"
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
    /// A glyph, sharp at `pixelsPerEm`, and fattened by `outline` on every side. For a text that is `resizing`, a size
    /// that is not drawn yet is drawn on another thread when the frame before drew a size of the glyph within an
    /// octave: that one stands in, scaled, until the sharp one is ready, a frame or two later. Otherwise it is drawn
    /// at once, so that a frame drawn alone, such as a screenshot, is sharp. While the atlas draws ahead, it is always
    /// drawn on the other thread, and added on a later call once ready.
    const Image& image(Atlas& atlas, int font, unsigned glyph, float pixelsPerEm, float outline, bool resizing = false);
    /// The same glyph in `fill`, over its outline in `outlineColor`, as one picture to be drawn in white: for a letter
    /// that lies over the letters before it, outline and all, which then takes one quad where it took one over another.
    /// The fill's alpha is left to the drawing.
    const Image& image(Atlas& atlas, int font, unsigned glyph, float pixelsPerEm, float outline, bool resizing,
                       Color fill, Color outlineColor);
    /// What a glyph at one size and look was found as, for a caller that draws the same letters frame after frame:
    /// given again with the same glyph, size, outline and colours, it spares the search among every glyph at every
    /// size. Good for as long as these fonts, which `serial` tells apart, last.
    struct Entry;
    const Image& image(Atlas& atlas, Entry*& found, int font, unsigned glyph, float pixelsPerEm, float outline,
                       bool resizing);
    const Image& image(Atlas& atlas, Entry*& found, int font, unsigned glyph, float pixelsPerEm, float outline,
                       bool resizing, Color fill, Color outlineColor);
    /// Different for every set of fonts made.
    std::uint64_t serial() const { return serial_; }
    /// Waits until every glyph asked of the other thread is drawn.
    void finishDrawingAhead();

private:
    struct Font {
        FT_FaceRec_* face;
        float embolden;
        /// A face of its own, which stays at the size that shaping uses while the other draws at any.
        FT_FaceRec_* shapingFace;
        hb_font_t* shaper;
        std::string file;
    };
    /// Font, glyph, outline, colours and pixels per em: the sizes of one glyph lie together. The colours are none for a
    /// white glyph, else the fill's and the outline's, packed.
    using Key = std::tuple<int, unsigned, float, std::uint64_t, int>;
    enum class Ahead : std::uint8_t { none, asked, drawing, ready };

public:
    struct Entry {
        Image image;
        /// The last two of the game's frames in which it was drawn from the atlas, the latest first.
        std::array<std::uint64_t, 2> drawnIn{};
        /// Guarded by `mutex_`, as are the drawing and its box, which the other thread makes.
        Ahead ahead = Ahead::none;
        Bitmap drawn;
        Bounds drawnBox;
    };

private:
    struct Drawn {
        Bitmap padded;
        Bounds box;
    };
    using Entries = std::pmr::map<Key, Entry>;

    /// Enough for some thousands of glyphs at their sizes.
    static constexpr std::size_t kEntryMemory = 1 << 20;
    /// Enough for a scene's letters, so that asking takes no memory.
    static constexpr std::size_t kQueueRoom = 1024;

    int fontOf(char32_t character) const;
    /// The pixels per em that a glyph is drawn at, for those that it is asked at.
    int rasterSize(float pixelsPerEm);
    const Image& image(Atlas& atlas, const Key& key, bool resizing, Entry** found = nullptr);
    /// The glyph from what it was found as, if the atlas holds it.
    static const Image* held(Atlas& atlas, Entry* found);
    static Drawn render(FT_FaceRec_* face, float embolden, unsigned glyph, int pixels, float outline);
    /// What `key` asks for: a white glyph, or one in its colours over its outline.
    static Drawn render(FT_FaceRec_* face, float embolden, const Key& key);
    /// Adds what the other thread drew for it, if it is ready.
    bool takeDrawn(Atlas& atlas, Entry& entry);
    /// A size of the same glyph within an octave that the atlas holds and that the frame before drew, the larger first.
    Entry* standIn(const Atlas& atlas, Entries::iterator at);
    void ask(const Key& key, Entry& entry);
    void drawAway();
    void shapeEachFont(std::u32string_view line, int script);
    void shapeMixed(std::u32string_view line, bool rightToLeft);

    std::uint64_t serial_;
    FT_LibraryRec_* library_ = nullptr;
    std::vector<Font> fonts_;
    hb_buffer_t* buffer_ = nullptr;
    std::vector<Shaped> shaped_;
    /// Entries are never erased, so they come from memory set aside at the start rather than one allocation each.
    std::pmr::monotonic_buffer_resource entryMemory_{kEntryMemory};
    Entries images_{&entryMemory_};
    /// The pixels per em that a glyph was last asked at, and the size that it is drawn at.
    float lastPixelsPerEm_ = std::numeric_limits<float>::quiet_NaN();
    int lastRasterSize_ = 0;

    std::mutex mutex_;
    std::condition_variable asked_;
    std::condition_variable drawn_;
    std::vector<std::pair<Key, Entry*>> queue_;
    std::size_t next_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread drawer_;
};

}  // namespace crumple
