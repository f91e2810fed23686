#include "engine/graphics/picture.h"

#include <fmt/core.h>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>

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
    /// Where a size stands with the thread that draws ahead.
    enum class Ahead : std::uint8_t { none, asked, drawing, ready };

    std::string file;
    std::string svg;
    Bitmap bitmap;  ///< When there is no SVG.
    Vec2 size;
    /// By the power of two that it was magnified by, from the least.
    std::array<Atlas::Region, kPowers> regions;
    /// Guarded by the drawer's lock, as is `drawnAhead`.
    std::array<Ahead, kPowers> ahead{};
    /// Ready for the atlas, as `Atlas::padded` makes them.
    std::array<Bitmap, kPowers> drawnAhead;
    bool heldByDrawer = false;
    /// The atlas's frame that each size was last seen in, on the game's thread.
    std::array<std::uint64_t, kPowers> drawnIn{};

    const Atlas::Region& shown(int at, const Atlas& atlas) {
        if (!atlas.ahead) drawnIn[at] = atlas.frame;
        return regions[at];
    }
    /// A size that the last frame drew and the atlas still holds, at most four times larger or smaller, the nearest to
    /// `at` and the larger of two; or -1. A frame drawn alone, after frames that were not drawn, has none.
    int standInFor(const Atlas& atlas, int at) const {
        constexpr int kFarthest = 2;
        if (atlas.frame <= 1) return -1;
        for (int step = 1; step <= kFarthest; ++step) {
            for (const int near : {at + step, at - step}) {
                if (near >= 0 && near < kPowers && drawnIn[near] == atlas.frame - 1 && atlas.holds(regions[near]))
                    return near;
            }
        }
        return -1;
    }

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
        drawHalving(power, [&](int at, const Bitmap& drawn) {
            regions[at] = atlas.add(drawn);
            return at > 0 && !atlas.holds(regions[at - 1]);
        });
    }

    /// Draws it at that power of two and hands `take` that drawing and each halving of it, from the largest, as long as
    /// `take` asks for the next smaller size.
    template <class Take>
    void drawHalving(int power, Take take) const {
        Bitmap drawn = draw(std::exp2(static_cast<float>(power)));
        for (int at = power - leastPower(); take(at, drawn) && at > 0; --at) drawn = drawn.halved();
    }
};

/// Draws pictures for the atlases on threads of their own, so that drawing ahead takes little of the game's thread.
/// It draws a size and halves it for every smaller one, and keeps them until they are taken or forgotten. The threads
/// take what was asked in turn, so that what was asked for ahead is ready in time.
class Picture::Drawer {
public:
    using Ahead = Source::Ahead;

    static Drawer& shared() {
        static Drawer drawer;
        return drawer;
    }

    ~Drawer() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        asked_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    /// Adds what it has drawn of that size, with the smaller sizes drawn with it, and true; or false once it has
    /// asked for it (ahead, or `later` when another size stands in meanwhile), or when the caller had better draw it
    /// itself. A size that is being drawn is waited for, unless it is asked for later. Art drawn ahead that does not
    /// fit the atlas's room for this frame waits.
    bool addReady(const std::shared_ptr<Source>& shared, int power, Atlas& atlas, bool later) {
        Source& source = *shared;
        const int at = power - source.leastPower();
        std::array<Bitmap, Source::kPowers> taken;
        int least = at;
        {
            std::unique_lock lock(mutex_);
            later |= atlas.ahead;
            if (!later) drawn_.wait(lock, [&] { return source.ahead[at] != Ahead::drawing; });
            const bool waits = atlas.ahead && atlas.aheadIntoPages;
            switch (source.ahead[at]) {
                case Ahead::none:
                    if (!later) return false;
                    // A larger size on its way brings this one, halved, as drawing it here would.
                    if (std::any_of(source.ahead.begin() + at + 1, source.ahead.end(),
                                    [](Ahead state) { return state == Ahead::asked || state == Ahead::drawing; })) {
                        atlas.aheadWaiting += waits;
                        return false;
                    }
                    ask(shared, power);
                    atlas.aheadWaiting += waits;
                    return false;
                case Ahead::asked:
                    // Drawn here and now instead, as it is needed.
                    if (!later) source.ahead[at] = Ahead::none;
                    [[fallthrough]];
                case Ahead::drawing: atlas.aheadWaiting += waits; return false;
                case Ahead::ready:
                    if (atlas.ahead && !atlas.aheadIntoPages) return false;
                    break;
            }
            long pixels = 0;
            for (int i = at; i >= 0 && source.ahead[i] == Ahead::ready && !atlas.holds(source.regions[i]); --i) {
                pixels += static_cast<long>(source.drawnAhead[i].width) * source.drawnAhead[i].height;
                least = i;
            }
            if (atlas.ahead && atlas.aheadRoom <= 0) {
                ++atlas.aheadWaiting;
                return false;
            }
            if (atlas.ahead) atlas.aheadRoom -= pixels;
            for (int i = at; i >= least; --i) {
                taken[i] = std::move(source.drawnAhead[i]);
                source.drawnAhead[i] = {};
                source.ahead[i] = Ahead::none;
            }
        }
        for (int i = at; i >= least; --i) source.regions[i] = atlas.addPadded(std::move(taken[i]));
        return true;
    }

    void finish() {
        std::unique_lock lock(mutex_);
        drawn_.wait(lock, [&] { return next_ == queue_.size() && busy_ == 0; });
    }

    void forget() {
        const std::scoped_lock lock(mutex_);
        ++epoch_;
        for (std::size_t i = next_; i < queue_.size(); ++i) {
            Source& source = *queue_[i].source;
            Ahead& state = source.ahead[queue_[i].power - source.leastPower()];
            if (state == Ahead::asked) state = Ahead::none;
        }
        queue_.clear();
        next_ = 0;
        for (const std::shared_ptr<Source>& source : held_) {
            for (int at = 0; at < Source::kPowers; ++at) {
                if (source->ahead[at] == Ahead::ready) {
                    source->ahead[at] = Ahead::none;
                    source->drawnAhead[at] = {};
                }
            }
            source->heldByDrawer = false;
        }
        held_.clear();
    }

private:
    struct Job {
        std::shared_ptr<Source> source;
        int power;
    };
    /// Enough for a scene's art, so that asking takes no memory of the game's thread.
    static constexpr std::size_t kQueueRoom = 512;
    /// Beside the game's thread, which draws too when a frame needs art; more would take processors from the
    /// physics and the graphics driver.
    static constexpr unsigned kMostThreads = 3;

    void ask(const std::shared_ptr<Source>& source, int power) {
        source->ahead[power - source->leastPower()] = Ahead::asked;
        if (queue_.capacity() == 0) queue_.reserve(kQueueRoom);
        queue_.push_back({source, power});
        if (threads_.empty()) {
            const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostThreads);
            threads_.reserve(threads);
            while (threads_.size() < threads) threads_.emplace_back([this] { run(); });
        }
        asked_.notify_one();
    }

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            asked_.wait(lock, [&] { return stopping_ || next_ < queue_.size(); });
            if (stopping_) return;
            const Job job = std::move(queue_[next_++]);
            if (next_ == queue_.size()) {
                queue_.clear();
                next_ = 0;
            }
            Source& source = *job.source;
            const int at = job.power - source.leastPower();
            if (source.ahead[at] != Ahead::asked) {
                drawn_.notify_all();
                continue;
            }
            source.ahead[at] = Ahead::drawing;
            ++busy_;
            const int epoch = epoch_;
            lock.unlock();
            std::array<Bitmap, Source::kPowers> chain;
            bool drew = true;
            try {
                source.drawHalving(job.power, [&](int i, const Bitmap& drawn) {
                    chain[i] = Atlas::padded(drawn);
                    return true;
                });
            } catch (...) {
                // Drawn again on the game's thread when it is needed, which reports what is wrong.
                drew = false;
            }
            lock.lock();
            --busy_;
            source.ahead[at] = Ahead::none;
            if (drew && epoch == epoch_) publish(job.source, at, chain);
            drawn_.notify_all();
        }
    }

    void publish(const std::shared_ptr<Source>& shared, int at, std::array<Bitmap, Source::kPowers>& chain) {
        Source& source = *shared;
        // A smaller size asked for on its own is drawn on its own, as it would be on the game's thread, so that the
        // same frame looks the same whichever thread drew it.
        for (int i = at; i >= 0; --i) {
            if (i == at || source.ahead[i] == Ahead::none) {
                source.drawnAhead[i] = std::move(chain[i]);
                source.ahead[i] = Ahead::ready;
            }
        }
        if (!std::exchange(source.heldByDrawer, true)) held_.push_back(shared);
    }

    std::mutex mutex_;
    std::condition_variable asked_;
    std::condition_variable drawn_;
    std::vector<Job> queue_;
    std::size_t next_ = 0;
    std::vector<std::shared_ptr<Source>> held_;
    int epoch_ = 0;
    /// How many threads are drawing.
    std::size_t busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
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

const Atlas::Region& Picture::regionIn(Atlas& atlas, float magnification, bool faint) const {
    Source& source = *source_;
    const int power = source.powerFor(magnification);
    const int least = source.leastPower();
    if (const int smaller = source.powerFor(magnification / kEnlargementUnseen) - least;
        atlas.holds(source.regions[smaller]))
        return source.shown(smaller, atlas);
    const int at = power - least;
    if (atlas.holds(source.regions[at])) return source.shown(at, atlas);
    // A bitmap costs nothing to draw.
    if (source.svg.empty()) {
        source.addFrom(atlas, power);
        return source.shown(at, atlas);
    }
    // In the middle of play, as when the camera zooms in, the size that the last frame drew stands in, scaled and a
    // little soft, for the frame or two until the sharp one is drawn on another thread.
    const int standIn = atlas.ahead ? -1 : source.standInFor(atlas, at);
    // Drawing it here took a new panel's first frames 50 to 90 ms at 2340x1080, while it faded in unseen.
    const bool unseen = faint && atlas.inPlay;
    if (Drawer::shared().addReady(source_, power, atlas, standIn >= 0 || unseen)) return source.shown(at, atlas);
    if (atlas.ahead) return source.regions[at];
    if (standIn >= 0) return source.shown(standIn, atlas);
    if (unseen) return source.regions[at];
    source.addFrom(atlas, power);
    return source.shown(at, atlas);
}

void Picture::finishDrawingAhead() {
    Drawer::shared().finish();
}

void Picture::forgetDrawnAhead() {
    Drawer::shared().forget();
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
