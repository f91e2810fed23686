#include "engine/graphics/drawable.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/screen.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/text/fonts.h"

namespace crumple {
namespace {

/// Of the game's thread for drawing ahead, which keeps a scene's first frames short. Pictures are drawn on another
/// thread; what this bounds is glyphs, and walking what is drawn ahead. A round's hidden panels took a whole
/// millisecond of each of its first three frames, which then cost about twice as much as those after them; at 0.4 ms
/// they take about a dozen frames, a fifth of a second.
constexpr auto kAheadEachFrame = std::chrono::microseconds(400);
/// Of pictures drawn ahead that may go into the atlas in one frame, so that uploading them stays short.
constexpr long kAheadPixelsEachFrame = 512 * 512;
/// Enough for what a scene brings into the world by itself, so that a figure coming in during play takes no memory.
constexpr std::size_t kAheadRoom = 512;

/// What appeared first, of the drawables and of the overlays, which settles ties and tells what is new.
std::uint64_t lastSeniority = 0;

}  // namespace

void Drawable::describe(Schema<Drawable>& schema) {
    schema.field("color", &Drawable::color);
    schema.field("order", &Drawable::order);
}

void Drawable::onEnabled() {
    if (seniority_ == 0) seniority_ = ++lastSeniority;
    if (!object().findInParents<Overlay>()) world().roster<Drawable>().join(*this, seat_);
}

void Overlay::onEnabled() {
    if (seniority_ == 0) seniority_ = ++lastSeniority;
    world().roster<Overlay>().join(*this, seat_);
}

void Painter::paint(DrawList& list, float density) {
    if (!std::exchange(listening_, true)) world().sceneLoaded.connect(*this, [this] { gatherScene(); });
    const int generation = list.atlas.generation();
    list.begin(screen().size(), density);
    // The pages filled up in play, as when a panel with much new art came over a full menu, and start afresh.
    const bool overflowed = list.atlas.generation() != generation;
    list.atlas.inPlay = world().time().frame() == list.atlas.frame + 1;
    list.atlas.frame = world().time().frame();
    // What the scene shows at once is drawn first, so that it shares the atlas's first page.
    const bool afresh = std::exchange(afresh_, false);
    if (afresh) {
        list.atlas.restart();
        Picture::forgetDrawnAhead();
    }
    const Camera* camera = Camera::main();
    if (camera) {
        drawables_.clear();
        world().roster<Drawable>().forEach([this](Drawable& drawable) { drawables_.push_back(&drawable); });
        gatherNewcomers();
        std::ranges::sort(drawables_, {}, [](const Drawable* d) { return std::pair(d->order, d->seniority_); });
    }
    collectOverlays(overlays_);
    gatherNewOverlays();
    // A new scene's first frame lacks nearly all of its pictures, which took the game's thread 10 to 25 ms to draw at
    // 2340x1080, and so does the first after the pages filled up. So that the threads that draw ahead share them, the
    // frame first goes over what it shows only to ask for them, and then draws, taking what is ready and drawing the
    // rest itself. Its letters are left to it, as before: asked for here too, they left the glyphs' thread with work
    // that made a later frame of the round allocate.
    if (afresh || overflowed) {
        list.atlas.ahead = true;
        list.atlas.aheadRoom = 0;
        list.atlas.aheadLetters = false;
        drawScene(list, camera);
        list.atlas.ahead = false;
        list.atlas.aheadLetters = true;
        list.atlas.aheadWaiting = 0;
        list.begin(screen().size(), density);
    }
    drawScene(list, camera);
    if (camera && (!ahead_.empty() || !overlaysAhead_.empty())) drawAhead(list, *camera);
}

void Painter::drawScene(DrawList& list, const Camera* camera) {
    const DrawList::State plain = list.state;
    list.background = kBlack;
    if (camera) {
        list.background = camera->background;
        list.state.view = camera->toScreen();
        for (Drawable* drawable : drawables_) {
            list.place(drawable->object().transform());
            drawable->draw(list);
        }
    }
    for (Overlay* overlay : overlays_) {
        list.state = plain;
        overlay->draw(list);
    }
}

/// What comes into the world by itself is drawn ahead when it does; of what is hidden, only the effects that burst out
/// of hiding in the middle of play. Hidden things of other kinds, such as the vehicles that were not chosen, mostly
/// stay hidden, and would crowd the atlas.
void Painter::gatherScene() {
    afresh_ = true;
    ahead_.reserve(kAheadRoom);
    stillAhead_.reserve(kAheadRoom);
    const Camera* camera = Camera::main();
    aheadView_ = camera ? std::optional(camera->toScreen()) : std::nullopt;
    for (ParticleSystem* effect : world().root().findAllInChildren<ParticleSystem>(Search::everything)) {
        if (!effect->object().findInParents<Overlay>()) ahead_.emplace_back(effect);
    }
    for (Overlay* overlay : world().root().findAllInChildren<Overlay>(Search::everything)) {
        overlaysAhead_.emplace_back(overlay);
        if (overlay->seniority_ == 0) overlay->seniority_ = ++lastSeniority;
    }
    newestOverlaySeen_ = lastSeniority;
}

/// Such as a figure that has come into the world with its bruises and bones hidden.
void Painter::gatherNewcomers() {
    const std::uint64_t seen = newestSeen_;
    for (Drawable* drawable : drawables_) {
        if (drawable->seniority_ <= seen) continue;
        newestSeen_ = std::max(newestSeen_, drawable->seniority_);
        gatherBelow(drawable->object());
    }
}

/// Such as the house advert, which fades in: its pictures are asked for in the frame that it comes, unseen.
void Painter::gatherNewOverlays() {
    const std::uint64_t seen = newestOverlaySeen_;
    for (Overlay* overlay : overlays_) {
        if (overlay->seniority_ <= seen) continue;
        newestOverlaySeen_ = std::max(newestOverlaySeen_, overlay->seniority_);
        overlaysAhead_.emplace_back(overlay);
    }
}

void Painter::gatherBelow(Object& object) {
    object.forEachComponent([this](Component& component) {
        if (auto* drawable = dynamic_cast<Drawable*>(&component)) ahead_.emplace_back(drawable);
    });
    for (int i = 0; i < object.childCount(); ++i) {
        if (Object& child = object.child(i); !child.active()) gatherBelow(child);
    }
}

/// At the camera's zoom as the scene made it, which the pictures' smaller sizes serve when it pulls back.
/// Into the frame's list, which is then cut back to what the frame draws.
void Painter::drawAhead(DrawList& list, const Camera& camera) {
    constexpr float kEverywhere = 1e9f;
    const DrawList::State shown = list.state;
    const std::size_t vertices = list.vertices.size(), indices = list.indices.size(), batches = list.batches.size();
    const std::optional<DrawList::Batch> open =
        list.batches.empty() ? std::nullopt : std::optional(list.batches.back());
    const DrawList::State everywhere{.view = aheadView_.value_or(camera.toScreen()),
                                     .clip = {Vec2(-kEverywhere), Vec2(kEverywhere)}};
    list.state = everywhere;
    list.atlas.ahead = true;
    list.atlas.aheadRoom = kAheadPixelsEachFrame;
    const auto deadline = std::chrono::steady_clock::now() + kAheadEachFrame;
    // One at least each frame, so that a frame whose time went before the first, as when a busy machine takes the
    // thread away, still moves on, and what is drawn ahead is ready within as many frames as there are of it.
    for (const std::size_t first = aheadDrawn_;
         aheadDrawn_ < ahead_.size() && (aheadDrawn_ == first || std::chrono::steady_clock::now() < deadline);
         ++aheadDrawn_) {
        const Ref<Drawable>& drawable = ahead_[aheadDrawn_];
        if (!drawable) continue;
        const int waiting = list.atlas.aheadWaiting;
        list.place(drawable->object().transform());
        drawable->drawAhead(list);
        // Some of its art is still being drawn, or waits for room: it is drawn ahead again on the next pass.
        if (list.atlas.aheadWaiting > waiting) stillAhead_.push_back(drawable);
    }
    if (aheadDrawn_ == ahead_.size()) {
        std::swap(ahead_, stillAhead_);
        stillAhead_.clear();
        aheadDrawn_ = 0;
        // An overlay whose letters were not all ready yet goes through them again in a later frame.
        list.atlas.aheadIntoPages = false;
        for (std::size_t left = overlaysAhead_.size(), steps = 0;
             left > 0 && (steps == 0 || std::chrono::steady_clock::now() < deadline); ++steps) {
            list.state = everywhere;
            const Ref<Overlay> overlay = overlaysAhead_[left - 1];
            const int waiting = list.atlas.aheadWaiting;
            if (!overlay || overlay->drawAhead(list, deadline)) {
                if (!overlay || list.atlas.aheadWaiting == waiting)
                    overlaysAhead_.erase(overlaysAhead_.begin() + (left - 1));
                --left;
            }
        }
    }
    list.atlas.ahead = false;
    list.atlas.aheadWaiting = 0;
    list.atlas.aheadIntoPages = true;
    list.vertices.resize(vertices);
    list.indices.resize(indices);
    list.batches.resize(batches);
    if (open) list.batches.back() = *open;
    list.state = shown;
}

void Painter::finishDrawingAhead() {
    Picture::finishDrawingAhead();
    Fonts::shared().finishDrawingAhead();
}

void Painter::collectOverlays(std::vector<Overlay*>& overlays) {
    overlays.clear();
    world().roster<Overlay>().forEach([&](Overlay& overlay) {
        overlays.insert(std::ranges::upper_bound(overlays, overlay.order, {}, &Overlay::order), &overlay);
    });
}

}  // namespace crumple
