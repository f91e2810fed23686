#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/frame_damage.h"

struct SDL_Rect;

namespace crumple {

/// Where draw lists are shown: a window on the desktop, or an unseen one that only takes screenshots. It keeps the
/// screen's aspect however it is resized.
class Window {
public:
    enum class Kind { desktop, offscreen };

    /// Throws `std::runtime_error`, with a message for the player, if it cannot be opened.
    Window(const std::string& title, Vec2 screenSize, Kind kind);
    ~Window();

    /// The window's pixels to each pixel of the screen.
    float density() const;
    /// The point of the screen at that fraction of the window, from its top left.
    Vec2 toScreen(Vec2 fraction) const;
    /// In the units of mouse events.
    Vec2 size() const;

    void render(DrawList& list);
    /// What `render` drew; call it before `present`.
    Bitmap read() const;
    void present();
    /// Waits until the driver has drawn everything that it was given, as a player would see it.
    void finish() const;
    /// How many times, since it opened, the window has drawn a kept frame afresh, or a kept base or end: each costs
    /// its frame about as much again as drawing it whole.
    int keptAfresh() const;
    /// How many calls the driver was given for the triangles of the last frame that `render` drew.
    int callsGiven() const;
    /// How many of those were filled without blending, being plain and opaque throughout.
    int unblendedCalls() const;
    /// Atlas pages made when the window opens. Making one costs the software driver 10 to 14 ms at 2048 texels
    /// square, which a frame that needed a new page paid for on top of its own work; the game's scenes use three.
    static constexpr int kPagesMadeAhead = 3;
    /// How many pages a frame has had to make, beyond those.
    int pagesMadeLate() const;

private:
    struct Native;

    Vec2 pixelSize() const;
    Bounds viewport() const;
    void upload(Atlas& atlas);
    void makePage();
    /// Draws once in each way that frames are drawn and kept, before the first frame, so that the driver prepares for
    /// each then rather than in the middle of play.
    void prepare();
    /// Draws what changed into the kept frame. False if the frame is better drawn whole, costing less than `wholeCost`
    /// in pixels of fill, or if the driver cannot draw into a texture.
    bool keepFrame(const DrawList& list, const SDL_Rect& area, const FrameDamage::Plan& plan, double wholeCost);
    /// For a frame drawn whole: how many of its first indices come from the kept base, drawn anew if need be. The
    /// base is drawn once the plan's still lead is `settled`.
    int keepBase(const DrawList& list, const SDL_Rect& area, const FrameDamage::Plan& plan, bool settled);
    /// For a frame drawn whole: how many of its last indices come from the kept tail, drawn anew if need be.
    int keepTail(const DrawList& list, const SDL_Rect& area, const FrameDamage::Plan& plan);
    /// Triangles whose batches' clips are those of `list`, from the index `from` on. Those before `handOver` are
    /// handed to the driver before the rest are given to it.
    void drawBatches(const DrawList& list, std::span<const DrawList::Vertex> vertices, std::span<const int> indices,
                     std::span<const DrawList::Batch> batches, int from = 0, int to = -1, int handOver = -1);
    /// `drawBatches` of `list`'s own triangles, in fewer calls: a batch whose triangles overlap none of those drawn
    /// between it and an earlier batch of the same kind, page and clip is drawn in that batch's call, which looks the
    /// same. Plain and sampled batches alternate where a list of cards draws each card's large face, then its picture
    /// and label, and each call that changes between them costs the driver more than its triangles.
    void drawJoined(const DrawList& list, int from, int to, int handOver);

    Vec2 screenSize_;
    std::unique_ptr<Native> native_;
};

}  // namespace crumple
