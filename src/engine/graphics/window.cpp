#include "engine/graphics/window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace crumple {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

constexpr std::uint8_t kOpaque = 255;

/// A base below the rest of a frame is kept only where drawing it fills more than copying it does.
constexpr float kLeastBaseScreens = 0.75f;
/// How long a frame that costs more to keep than to draw whole is drawn whole before the cost is weighed again.
constexpr int kFramesDeclined = 60;
/// How long frames are drawn whole, rather than kept afresh, after a frame that could be kept was followed by one that
/// could not: half a second.
constexpr int kFramesAfterBreak = 30;
/// How many frames a still lead must have held its length before kept frames give way to a base drawn for it: one
/// that is still growing or shrinking, as a panel's parts pop in, would be drawn again each time, and drawing a base
/// costs a frame about as much as drawing all of it.
constexpr int kLeadFramesBeforeBase = 8;
/// How many frames a still end must have held its length before it is kept: one whose length keeps changing, as the
/// title's letters bounce, would be drawn again each time.
constexpr int kTailFrames = 30;
/// How long a frame is not kept afresh after one that was drawn whole for what changed in part of it, unless nothing
/// at all changed. Keeping afresh costs that frame about twice as much, and pays only over the frames kept after it;
/// a round's camera that settles, or a match's figures that come to rest, change most cells in one frame and a few
/// in the next, for a while, and the keeping broke off at once. A frame that changed every cell, as a new scene's
/// first, tells nothing of the next.
constexpr int kFramesAfterPartlyChanged = 8;

SDL_Rect toRect(const Bounds& box) {
    const Vec2 min = glm::round(box.min), size = glm::round(box.max) - min;
    return {static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(size.x), static_cast<int>(size.y)};
}

/// The pages hold colours multiplied by their alpha.
SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void setDrawColor(SDL_Renderer* renderer, Color color) {
    const Color bytes = color * 255;
    SDL_SetRenderDrawColor(renderer, std::lround(bytes.r), std::lround(bytes.g), std::lround(bytes.b),
                           std::lround(bytes.a));
}

void clear(SDL_Renderer* renderer, Color color) {
    setDrawColor(renderer, color);
    SDL_RenderClear(renderer);
}

/// What the screen leaves of a window of another shape. A window of the screen's own shape has none, and is given no
/// call for them: each is drawn without the pages, and costs the driver as much as a frame's first call.
void blackenMargins(SDL_Renderer* renderer, const SDL_Rect& area, Vec2 windowSize) {
    const int width = static_cast<int>(windowSize.x), height = static_cast<int>(windowSize.y);
    const int below = area.y + area.h, right = area.x + area.w;
    const std::array<SDL_Rect, 4> margins{SDL_Rect{0, 0, width, area.y}, SDL_Rect{0, below, width, height - below},
                                          SDL_Rect{0, 0, area.x, height}, SDL_Rect{right, 0, width - right, height}};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    for (const SDL_Rect& margin : margins) {
        if (margin.w > 0 && margin.h > 0) SDL_RenderFillRect(renderer, &margin);
    }
}

}  // namespace

namespace {

/// A call of `Window::drawJoined`, and the first of the pieces of batches that it draws.
struct JoinedCall {
    DrawList::Batch batch;
    int firstPiece;
    /// Whether it overlaps nothing drawn before it in its part, so that it may be drawn first.
    bool free;
};

/// The part of a batch that falls within one of the parts that `Window::drawJoined` hands over, the call that draws
/// it, and what it reaches in pixels of the target.
struct JoinedPiece {
    int call, first, end;
    Bounds reach;
};

}  // namespace

struct Window::Native {
    ~Native() {
        // The renderer takes its textures with it.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> pages;
    /// How many pages were made as a frame was drawn, rather than when the window opened.
    int pagesMadeLate = 0;
    FrameDamage damage;
    FrameDamage::Pieces pieces;
    /// The last frame, when it was drawn here rather than straight to the screen.
    SDL_Texture* frame = nullptr;
    bool frameKept = false;
    /// The first indices of the frames, drawn once over the background, while they stay the same: the world under a
    /// panel whose confetti falls, say.
    SDL_Texture* base = nullptr;
    int baseIndices = 0;
    int lastLead = 0;
    /// How many frames running the still lead has had the same length.
    int leadFrames = 0;
    /// The last indices of the frames, drawn once over nothing while they stay the same, such as a panel over
    /// falling confetti; copied over the cells that they touch.
    SDL_Texture* tail = nullptr;
    int tailIndices = 0;
    /// The still ends of the last `kTailFrames` frames, the oldest at `tailNext`, which the next frame's takes.
    std::array<int, kTailFrames> tailLengths{};
    int tailNext = 0;
    std::vector<Bounds> tailCover;
    std::vector<SDL_Vertex> tailVertices;
    std::vector<int> tailCorners;
    /// Room for the boxes that a frame fills without blending.
    std::vector<SDL_Rect> rects;
    /// A call's indices, counted from the first vertex that it uses.
    std::vector<int> localIndices;
    /// What `drawJoined` draws, kept from frame to frame so that it takes no new memory.
    std::vector<JoinedCall> joinedCalls, joinedCallsBefore;
    std::vector<JoinedPiece> joinedPieces;
    /// The free calls that a batch overlaps between it and the call that it joins, and the calls' new order and
    /// places once those go first.
    std::vector<std::size_t> joinedFreed, joinedOrder, joinedPlace;
    std::vector<DrawList::Vertex> joinedVertices;
    std::vector<int> joinedIndices, joinedCopy, joinedCopyFor;
    std::vector<DrawList::Batch> joinedBatches;
    /// Hands the driver what it has been given, so that it starts filling: `glFlush`, where the renderer draws with
    /// OpenGL.
    void (*flushDriver)() = nullptr;
    /// Frames to go before the frame is kept again, after drawing what changed into it would have cost more than
    /// drawing it whole; none once it holds still.
    int declined = 0;
    /// Whether the last frame's plan found it better drawn whole.
    bool lastWhole = true;
    /// Frames since one that could be kept was followed by one drawn whole for its changes.
    int sinceBroken = kFramesAfterBreak;
    /// Frames since one that was drawn whole for what changed in part of it.
    int sincePartlyChanged = kFramesAfterPartlyChanged;
    int keptAfresh = 0;
    int callsGiven = 0;
    int unblendedCalls = 0;
};

Window::Window(const std::string& title, Vec2 screenSize, Kind kind)
    : screenSize_(screenSize), native_(std::make_unique<Native>()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (kind == Kind::offscreen) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Left to itself, SDL would open a window that nobody can see.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "dummy";
    if (kind == Kind::desktop && (driver == "offscreen" || driver == "dummy")) {
        throw std::runtime_error("there is no display to open the game on; start it from a desktop");
    }
    if (!started) fail("cannot start drawing");

    native_->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(screenSize.x),
                         static_cast<int>(screenSize.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!native_->window) fail("cannot open a window");
    native_->renderer = SDL_CreateRenderer(native_->window, -1, kind == Kind::desktop ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!native_->renderer) fail("cannot draw in the window");
    // For plain shapes, which are drawn without a page.
    SDL_SetRenderDrawBlendMode(native_->renderer, premultipliedBlending());
    if (SDL_RendererInfo info;
        SDL_GetRendererInfo(native_->renderer, &info) == 0 && info.name == std::string_view("opengl")) {
        native_->flushDriver = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    }
    prepare();
    for (int page = 0; page < kPagesMadeAhead; ++page) makePage();
}

Window::~Window() = default;

int Window::pagesMadeLate() const {
    return native_->pagesMadeLate;
}

void Window::makePage() {
    SDL_Texture* texture = SDL_CreateTexture(native_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             Atlas::kPageSize, Atlas::kPageSize);
    if (!texture || SDL_SetTextureBlendMode(texture, premultipliedBlending()) != 0) fail("the game needs OpenGL");
    native_->pages.push_back(texture);
}

float Window::density() const {
    const Vec2 ratio = pixelSize() / screenSize_;
    return std::min(ratio.x, ratio.y);
}

Vec2 Window::toScreen(Vec2 fraction) const {
    const Vec2 point = (fraction * pixelSize() - viewport().min) / density();
    return {point.x, screenSize_.y - point.y};
}

Vec2 Window::size() const {
    int width = 1, height = 1;
    SDL_GetWindowSize(native_->window, &width, &height);
    return {width, height};
}

void Window::render(DrawList& list) {
    SDL_Renderer* renderer = native_->renderer;
    native_->callsGiven = 0;
    native_->unblendedCalls = 0;
    list.cropToTarget();
    upload(list.atlas);
    const SDL_Rect area = toRect(viewport());
    const FrameDamage::Plan plan = native_->damage.plan(list, list.atlas.generation(), native_->frameKept);
    // What the base under a frame drawn whole would hold. While frames are kept, the base is drawn only for a lead that
    // has held for a while.
    native_->leadFrames = plan.stillLead == native_->lastLead ? native_->leadFrames + 1 : 0;
    const bool settled = plan.stillLead == native_->lastLead && plan.stillLeadScreens >= kLeastBaseScreens &&
                         (!native_->frameKept || native_->leadFrames >= kLeadFramesBeforeBase);
    const int underWhole = settled ? plan.stillLead : plan.stillLead >= native_->baseIndices ? native_->baseIndices : 0;
    // Where the driver cannot draw into a texture, every frame is drawn whole.
    native_->frameKept = keepFrame(list, area, plan, native_->damage.costFrom(underWhole));
    // A base or end drawn afresh is copied from the next frame on. Copied in this frame, it would keep the game's
    // thread waiting until the driver had filled it and all that it was handed before, before it could give the rest;
    // its triangles are given again instead. Home's frame that first keeps its buttons took about 0.7 ms more than
    // those around it, and now about 0.4.
    const int keptBefore = native_->keptAfresh;
    const int base = keepBase(list, area, plan, settled);
    const int fromBase = native_->keptAfresh == keptBefore ? base : 0;
    const int keptBeforeTail = native_->keptAfresh;
    const int tail = keepTail(list, area, plan);
    const int fromTail = static_cast<int>(list.indices.size()) - (native_->keptAfresh == keptBeforeTail ? tail : 0);

    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    // A kept frame or base is copied over all of the area, without blending, so clearing under it would be lost.
    if (!native_->frameKept && fromBase == 0) clear(renderer, list.background);
    blackenMargins(renderer, area, pixelSize());
    SDL_RenderSetViewport(renderer, &area);
    if (native_->frameKept) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderCopy(renderer, native_->frame, nullptr, nullptr);
    } else {
        if (fromBase > 0) SDL_RenderCopy(renderer, native_->base, nullptr, nullptr);
        const double copied = fromBase > 0 ? static_cast<double>(area.w) * area.h : 0;
        const int handOver = native_->flushDriver ? native_->damage.handOver(fromBase, fromTail, copied) : fromTail;
        drawJoined(list, fromBase, fromTail, handOver);
        if (fromTail < std::ssize(list.indices)) {
            SDL_RenderSetClipRect(renderer, nullptr);
            SDL_RenderGeometry(renderer, native_->tail, native_->tailVertices.data(),
                               static_cast<int>(native_->tailVertices.size()), native_->tailCorners.data(),
                               static_cast<int>(native_->tailCorners.size()));
        }
    }
}

namespace {

/// Makes the texture the target, as large as the area. False if the driver cannot, or if what it held is gone.
bool targetKept(SDL_Renderer* renderer, SDL_Texture*& texture, const SDL_Rect& area) {
    int width = 0, height = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const bool same = texture && width == area.w && height == area.h;
    if (!same) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
        // Copied pixel for pixel and whole, so nothing is gained by filtering or blending.
        if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }
    if (!texture || SDL_SetRenderTarget(renderer, texture) != 0) {
        if (texture) SDL_DestroyTexture(std::exchange(texture, nullptr));
        return false;
    }
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    return same;
}

}  // namespace

void Window::prepare() {
    Native& native = *native_;
    SDL_Renderer* renderer = native.renderer;
    const SDL_Rect area = toRect(viewport());
    // Stands for a page, which is drawn with the same filtering and blending.
    SDL_Texture* page = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
    if (!page) return;
    SDL_SetTextureBlendMode(page, premultipliedBlending());
    const std::array<std::uint32_t, 16> texels{};
    SDL_UpdateTexture(page, nullptr, texels.data(), 4 * sizeof(std::uint32_t));
    const std::array<SDL_Vertex, 3> triangle{SDL_Vertex{{0, 0}, {0, 0, 0, 0}, {0, 0}},
                                             SDL_Vertex{{2, 0}, {0, 0, 0, 0}, {1, 0}},
                                             SDL_Vertex{{0, 2}, {0, 0, 0, 0}, {0, 1}}};
    const SDL_Rect corner{0, 0, 2, 2};
    // Each way that a frame is drawn into a texture that it keeps, then each way that it is drawn to the screen. The
    // driver readies itself for each the first time, which took a frame 4 ms more at 1280x720 the first time that it
    // kept a tail, and 7 ms more at 2340x1080.
    const auto drawShapes = [&] {
        SDL_RenderSetClipRect(renderer, &corner);
        SDL_RenderGeometry(renderer, nullptr, triangle.data(), 3, nullptr, 0);
        SDL_RenderGeometry(renderer, page, triangle.data(), 3, nullptr, 0);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &corner);
        SDL_SetRenderDrawBlendMode(renderer, premultipliedBlending());
        SDL_RenderFillRect(renderer, &corner);
    };
    for (SDL_Texture** kept : {&native.frame, &native.base, &native.tail}) {
        targetKept(renderer, *kept, area);
        if (!*kept) continue;
        clear(renderer, Color{0, 0, 0, 0});
        drawShapes();
    }
    // A frame kept afresh over its base starts from a copy of it: the first took the frame in which a round's figure
    // came to rest 15 ms more at 2340x1080.
    if (native.frame && native.base) {
        targetKept(renderer, native.frame, area);
        SDL_RenderCopy(renderer, native.base, &corner, &corner);
    }
    if (native.tail) SDL_SetTextureBlendMode(native.tail, premultipliedBlending());
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    clear(renderer, kBlack);
    for (SDL_Texture* kept : {native.frame, native.base}) {
        if (kept) SDL_RenderCopy(renderer, kept, &corner, &corner);
    }
    if (native.tail) SDL_RenderGeometry(renderer, native.tail, triangle.data(), 3, nullptr, 0);
    drawShapes();
    SDL_RenderSetClipRect(renderer, nullptr);
    clear(renderer, kBlack);
    // The driver prepares each way of drawing as it is given it, before it fills any pixel.
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(page);
}

int Window::keepBase(const DrawList& list, const SDL_Rect& area, const FrameDamage::Plan& plan, bool settled) {
    Native& native = *native_;
    const int lead = plan.stillLead;
    // What was drawn into the base has stayed the same in every frame since, as long as the lead never fell short.
    if (lead < native.baseIndices) native.baseIndices = 0;
    native.lastLead = lead;
    if (native.frameKept) return 0;
    if (settled && lead > native.baseIndices) {
        // What it holds is the beginning of the longer lead, which is drawn over it; or it is drawn afresh.
        const bool held = targetKept(native.renderer, native.base, area) && native.baseIndices > 0;
        if (!native.base) return native.baseIndices = 0;
        if (!held) {
            native.baseIndices = 0;
            clear(native.renderer, list.background);
        }
        drawBatches(list, list.vertices, list.indices, list.batches, native.baseIndices, lead);
        native.baseIndices = lead;
        ++native.keptAfresh;
    }
    return native.baseIndices;
}

int Window::keepTail(const DrawList& list, const SDL_Rect& area, const FrameDamage::Plan& plan) {
    Native& native = *native_;
    // What was drawn into the tail has stayed the same in every frame since, as long as the still end never fell short.
    if (plan.stillTail < native.tailIndices) native.tailIndices = 0;
    native.tailLengths[native.tailNext] = plan.stillTail;
    native.tailNext = (native.tailNext + 1) % kTailFrames;
    // The length that the still end has held for the last `kTailFrames` frames, and for the newest half of them.
    int tail = std::numeric_limits<int>::max(), lately = tail;
    for (int age = 0; age < kTailFrames; ++age) {
        const int length = native.tailLengths[(native.tailNext + kTailFrames - 1 - age) % kTailFrames];
        tail = std::min(tail, length);
        if (age < kTailFrames / 2) lately = std::min(lately, length);
    }
    if (native.frameKept) return 0;
    // An end that has grown lately will soon have held the longer length, as a menu's buttons that popped in one by
    // one: kept now, it would be drawn again then.
    if (tail <= native.tailIndices || tail < lately) return native.tailIndices;
    const int count = static_cast<int>(list.indices.size()), from = count - tail;
    // A kept end is drawn again longer only where what it would add costs at least as much to draw as what it holds:
    // Home's end grows by the title's last letters whenever they rest between bounces, and falls short again when they
    // bounce, so it was drawn twice for a few triangles.
    if (const double held = native.damage.costFrom(count - native.tailIndices);
        native.tailIndices > 0 && native.damage.costFrom(from) - held < held) {
        return native.tailIndices;
    }
    native.damage.coverOf(list, from, native.tailCover);
    double covered = 0;
    for (const Bounds& part : native.tailCover) covered += static_cast<double>(part.size().x) * part.size().y;
    // Copying the tail fills the cells that it touches, once.
    if (native.damage.costFrom(from) <= covered) return native.tailIndices;

    // Drawn afresh, whatever the texture held, over nothing, so that it blends over the rest as its parts would. Only
    // the cells that it touches are copied, so only those are cleared.
    targetKept(native.renderer, native.tail, area);
    if (!native.tail || SDL_SetTextureBlendMode(native.tail, premultipliedBlending()) != 0)
        return native.tailIndices = 0;
    std::vector<SDL_Rect>& rects = native.rects;
    rects.clear();
    for (const Bounds& part : native.tailCover) rects.push_back(toRect(part));
    SDL_SetRenderDrawColor(native.renderer, 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(native.renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRects(native.renderer, rects.data(), static_cast<int>(rects.size()));
    SDL_SetRenderDrawBlendMode(native.renderer, premultipliedBlending());
    drawBatches(list, list.vertices, list.indices, list.batches, from);
    ++native.keptAfresh;
    native.tailVertices.clear();
    native.tailCorners.clear();
    const Vec2 size(area.w, area.h);
    for (const Bounds& part : native.tailCover) {
        const int first = static_cast<int>(native.tailVertices.size());
        for (const Vec2 corner : {part.min, Vec2(part.max.x, part.min.y), part.max, Vec2(part.min.x, part.max.y)}) {
            const Vec2 uv = corner / size;
            native.tailVertices.push_back({{corner.x, corner.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
        }
        native.tailCorners.insert(native.tailCorners.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return native.tailIndices = tail;
}

bool Window::keepFrame(const DrawList& list, const SDL_Rect& area, const FrameDamage::Plan& plan, double wholeCost) {
    Native& native = *native_;
    if (plan.changedCells == 0) native.declined = 0;
    if (native.declined > 0) --native.declined;
    native.sinceBroken = plan.whole && !native.lastWhole ? 0 : std::min(native.sinceBroken + 1, kFramesAfterBreak);
    native.lastWhole = plan.whole;
    native.sincePartlyChanged = plan.whole && plan.changedCells < plan.cells
                                    ? 0
                                    : std::min(native.sincePartlyChanged + 1, kFramesAfterPartlyChanged);
    if (plan.whole || native.declined > 0) return false;
    // Keeping a frame afresh draws all of it into the kept frame before copying it, which costs more than drawing it
    // whole, and pays only over the frames kept after it. Where a frame that could be kept was followed by one that
    // changed too much, as where something changes every other frame or a menu's changes hover about the share that
    // is kept, the frames after it are drawn whole for a while.
    if (plan.fresh && native.sinceBroken < kFramesAfterBreak) return false;
    // One that draws a base pays for itself in any case, since the frames drawn whole after it copy that base. A
    // frame that is the same as the last draws none, since the kept frame then holds all that a base would.
    const bool drawsBase =
        plan.stillLead > 0 && plan.stillLead < std::ssize(list.indices) && plan.stillLeadScreens >= kLeastBaseScreens;
    if (plan.fresh && plan.changedCells > 0 && !drawsBase && native.sincePartlyChanged < kFramesAfterPartlyChanged)
        return false;
    if (plan.changedCells > 0) {
        native.damage.cut(list, native.pieces);
        // Only what changed is drawn, but in a pass of its own and cut at the cells' edges, which can cost more. Where
        // the last frame was drawn whole, this weighs the frames after this one, before a frame is spent drawing
        // all of it into the kept frame.
        if (native.damage.costOf(native.pieces) > wholeCost) {
            native.declined = kFramesDeclined;
            return false;
        }
    }
    SDL_Renderer* renderer = native.renderer;
    const bool same = targetKept(renderer, native.frame, area);
    if (!native.frame) return false;
    // What the texture held is gone.
    if (!same && native.frameKept) return false;
    if (plan.fresh) {
        ++native.keptAfresh;
        // A lead large enough for a base is drawn into it first, over what it holds of the lead already, and copied,
        // so that the frames drawn whole later find it there: drawing it then would cost that frame about as much as
        // drawing all of it.
        int from = 0;
        if (drawsBase) {
            const int lead = plan.stillLead;
            const bool held =
                targetKept(renderer, native.base, area) && native.baseIndices > 0 && lead >= native.baseIndices;
            if (native.base) {
                if (!held) {
                    native.baseIndices = 0;
                    clear(renderer, list.background);
                }
                drawBatches(list, list.vertices, list.indices, list.batches, native.baseIndices, lead);
                native.baseIndices = from = lead;
            }
            targetKept(renderer, native.frame, area);
            if (!native.frame) return false;
        }
        if (from > 0) {
            SDL_RenderCopy(renderer, native.base, nullptr, nullptr);
        } else {
            clear(renderer, list.background);
        }
        drawBatches(list, list.vertices, list.indices, list.batches, from);
        return true;
    }
    if (plan.changed.empty()) return true;
    std::vector<SDL_Rect>& rects = native.rects;
    rects.clear();
    for (const Bounds& changed : plan.changed) rects.push_back(toRect(changed));
    setDrawColor(renderer, list.background.withAlpha(1));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRects(renderer, rects.data(), static_cast<int>(rects.size()));
    SDL_SetRenderDrawBlendMode(renderer, premultipliedBlending());
    const FrameDamage::Pieces& pieces = native.pieces;
    drawBatches(list, pieces.vertices, pieces.indices, pieces.batches);
    return true;
}

namespace {

bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void Window::drawJoined(const DrawList& list, int from, int to, int handOver) {
    Native& native = *native_;
    std::vector<JoinedCall>& calls = native.joinedCalls;
    std::vector<JoinedPiece>& pieces = native.joinedPieces;
    // Moves the calls in `joinedFreed` ahead of the others from `firstCall` on, keeping the order within each, and
    // returns the place that the call at `at` moves to.
    const auto drawFirst = [&](std::size_t firstCall, std::size_t at) {
        std::vector<std::size_t>& order = native.joinedOrder;
        std::vector<std::size_t>& place = native.joinedPlace;
        const std::vector<std::size_t>& freed = native.joinedFreed;
        order.assign(freed.rbegin(), freed.rend());
        for (std::size_t c = firstCall; c < calls.size(); ++c) {
            if (std::ranges::find(freed, c) == freed.end()) order.push_back(c);
        }
        place.resize(calls.size());
        native.joinedCallsBefore.assign(calls.begin(), calls.end());
        for (std::size_t k = 0; k < order.size(); ++k) {
            place[order[k]] = firstCall + k;
            calls[firstCall + k] = native.joinedCallsBefore[order[k]];
        }
        for (JoinedPiece& piece : pieces) {
            if (piece.call >= static_cast<int>(firstCall)) piece.call = static_cast<int>(place[piece.call]);
        }
        return place[at];
    };
    // A batch falls in at most two pieces, one in each part.
    if (pieces.capacity() < 2 * list.batches.size()) {
        pieces.reserve(4 * list.batches.size());
        calls.reserve(4 * list.batches.size());
        native.joinedBatches.reserve(4 * list.batches.size());
        for (std::vector<std::size_t>* room : {&native.joinedFreed, &native.joinedOrder, &native.joinedPlace})
            room->reserve(4 * list.batches.size());
        native.joinedCallsBefore.reserve(4 * list.batches.size());
    }
    std::vector<std::size_t>& freed = native.joinedFreed;
    const auto join = [&](int partFrom, int partTo) {
        const std::size_t firstCall = calls.size();
        for (std::size_t i = 0; i < list.batches.size(); ++i) {
            const DrawList::Batch& batch = list.batches[i];
            const int first = std::max(batch.firstIndex, partFrom);
            const int end = std::min(partTo, DrawList::Batch::endOf(list.batches, i, std::ssize(list.indices)));
            if (first >= end) continue;
            Bounds reach{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            for (int k = first; k < end; ++k) {
                const Vec2 at = list.vertices[list.indices[k]].position;
                reach = {glm::min(reach.min, at), glm::max(reach.max, at)};
            }
            // A pixel is filled where its centre lies within a triangle, and so within the box around its corners: the
            // pixels whose centres that box holds, with a little room for the driver's rounding of corners.
            constexpr float kRounding = 1.0f / 64;
            reach = {glm::ceil(reach.min - 0.5f - kRounding), glm::floor(reach.max - 0.5f + kRounding) + 1.0f};
            // It is drawn before all that the calls after the one it joins draw, so it must overlap none of it. Each
            // piece is asked on its own: the box around a call's pieces, as of cards in two rows, covers much that
            // they do not.
            const auto overlapsCall = [&](std::size_t c) {
                for (std::size_t p = calls[c].firstPiece; p < pieces.size(); ++p) {
                    if (pieces[p].call == static_cast<int>(c) && overlap(pieces[p].reach, reach)) return true;
                }
                return false;
            };
            std::size_t into = calls.size();
            bool overlapsAny = false;
            freed.clear();
            for (std::size_t c = calls.size(); c-- > firstCall;) {
                const DrawList::Batch& other = calls[c].batch;
                if (other.sampled == batch.sampled && other.clip == batch.clip &&
                    (!batch.sampled || other.page == batch.page)) {
                    into = c;
                    break;
                }
                if (overlapsCall(c)) {
                    overlapsAny = true;
                    // A call that overlaps nothing before it can be drawn first, out of the way: an opaque band's
                    // inside, which what lies behind the band is cut to meet, such as Home's ground between the
                    // sampled calls of what lies behind it and over it.
                    if (!calls[c].free) break;
                    freed.push_back(c);
                }
            }
            if (into == calls.size()) {
                calls.push_back({batch, static_cast<int>(pieces.size()), !overlapsAny});
            } else {
                if (!freed.empty()) into = drawFirst(firstCall, into);
                // What joins it may overlap what lies before it.
                calls[into].free = false;
            }
            pieces.push_back({static_cast<int>(into), first, end, reach});
        }
    };
    calls.clear();
    pieces.clear();
    const bool split = handOver >= from && handOver < to;
    join(from, split ? handOver : to);
    const std::size_t callsBefore = calls.size();
    if (split) join(handOver, to);
    const std::size_t piecesInAll = pieces.size();
    if (calls.size() == piecesInAll)
        return drawBatches(list, list.vertices, list.indices, list.batches, from, to, handOver);

    // Each call takes its own copy of the vertices that it uses, so that SDL, which looks at every vertex from a
    // call's lowest to its highest, looks at no other call's.
    std::vector<DrawList::Vertex>& vertices = native.joinedVertices;
    std::vector<int>& indices = native.joinedIndices;
    std::vector<DrawList::Batch>& batches = native.joinedBatches;
    std::vector<int>& copied = native.joinedCopy;
    std::vector<int>& copiedFor = native.joinedCopyFor;
    vertices.clear();
    indices.clear();
    batches.clear();
    // Room for twice as many as now, so that a frame a little busier than those before takes no new memory.
    if (copied.capacity() < list.vertices.size() || indices.capacity() < list.indices.size()) {
        copied.reserve(2 * list.vertices.size());
        copiedFor.reserve(2 * list.vertices.size());
        vertices.reserve(2 * list.vertices.size());
        indices.reserve(2 * list.indices.size());
    }
    copied.resize(list.vertices.size());
    copiedFor.assign(list.vertices.size(), -1);
    int handOverAt = -1;
    for (std::size_t c = 0; c < calls.size(); ++c) {
        if (c == callsBefore) handOverAt = static_cast<int>(indices.size());
        DrawList::Batch batch = calls[c].batch;
        batch.firstIndex = static_cast<int>(indices.size());
        batches.push_back(batch);
        for (std::size_t p = calls[c].firstPiece; p < piecesInAll; ++p) {
            const auto& [call, first, end, reach] = pieces[p];
            if (call != static_cast<int>(c)) continue;
            for (int k = first; k < end; ++k) {
                const int vertex = list.indices[k];
                if (copiedFor[vertex] != static_cast<int>(c)) {
                    copiedFor[vertex] = static_cast<int>(c);
                    copied[vertex] = static_cast<int>(vertices.size());
                    vertices.push_back(list.vertices[vertex]);
                }
                indices.push_back(copied[vertex]);
            }
        }
    }
    drawBatches(list, vertices, indices, batches, 0, static_cast<int>(indices.size()), handOverAt);
}

void Window::drawBatches(const DrawList& list, std::span<const DrawList::Vertex> vertices, std::span<const int> indices,
                         std::span<const DrawList::Batch> batches, int from, int to, int handOver) {
    if (to < 0) to = static_cast<int>(indices.size());
    if (handOver >= from && handOver < to) {
        drawBatches(list, vertices, indices, batches, from, handOver);
        // SDL has sent all that it was given to the driver, with its own context current.
        SDL_RenderFlush(native_->renderer);
        native_->flushDriver();
        from = handOver;
    }
    SDL_Renderer* renderer = native_->renderer;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const DrawList::Batch& batch = batches[i];
        const int first = std::max(batch.firstIndex, from);
        const int end = std::min(to, DrawList::Batch::endOf(batches, i, static_cast<int>(indices.size())));
        if (first >= end) continue;
        const SDL_Rect clip = toRect(list.toTarget(batch.clip));
        SDL_RenderSetClipRect(renderer, &clip);
        // SDL looks at every vertex that a call is given, so each call is given only those that its indices use.
        const auto [lowest, highest] = std::minmax_element(indices.begin() + first, indices.begin() + end);
        std::vector<int>& local = native_->localIndices;
        local.resize(end - first);
        std::transform(indices.begin() + first, indices.begin() + end, local.begin(),
                       [low = *lowest](int index) { return index - low; });
        const DrawList::Vertex& vertex = vertices[*lowest];
        constexpr int kStride = sizeof vertex;
        // A plain call that is opaque throughout, as the ground's inside, is filled without blending, which gives the
        // same pixels: the driver then writes them without reading them first, and forgets what it was given under
        // them wherever the call covers a whole tile of its own.
        const bool opaque =
            !batch.sampled && std::all_of(indices.begin() + first, indices.begin() + end,
                                          [&](int index) { return vertices[index].color[3] == kOpaque; });
        if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderGeometryRaw(renderer, batch.sampled ? native_->pages[batch.page] : nullptr, &vertex.position.x,
                              kStride, reinterpret_cast<const SDL_Color*>(vertex.color.data()), kStride, &vertex.uv.x,
                              kStride, *highest - *lowest + 1, local.data(), end - first, sizeof(int));
        if (opaque) {
            SDL_SetRenderDrawBlendMode(renderer, premultipliedBlending());
            ++native_->unblendedCalls;
        }
        ++native_->callsGiven;
    }
}

namespace {

/// Reads the window's pixels straight into the bitmap, where the renderer draws with OpenGL. The renderer's own read
/// takes a fresh buffer as large again, reads into it in another order and converts that into the bitmap, and every
/// fresh buffer of a large screen is paged in as it is first written. The driver hands its own order over as it is,
/// and one pass turns the rows top down, orders each pixel's channels and makes it opaque. False if it cannot.
bool readDrawnPixels(SDL_Renderer* renderer, SDL_Texture* page, const SDL_Rect& area, int windowHeight,
                     Bitmap& bitmap) {
    using ReadPixels = void(APIENTRY*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
    using PixelStore = void(APIENTRY*)(GLenum, GLint);
    using GetError = GLenum(APIENTRY*)();
    const auto readPixels = reinterpret_cast<ReadPixels>(SDL_GL_GetProcAddress("glReadPixels"));
    const auto pixelStore = reinterpret_cast<PixelStore>(SDL_GL_GetProcAddress("glPixelStorei"));
    const auto getError = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
    if (!readPixels || !pixelStore || !getError || SDL_RenderFlush(renderer) != 0) return false;
    // The read is of whichever window's drawing is current, and a flush with nothing to send leaves it as it was:
    // with two windows, the other's. Binding one of its own pages makes the renderer's current.
    if (SDL_GL_BindTexture(page, nullptr, nullptr) != 0) return false;
    SDL_GL_UnbindTexture(page);
    // An error left by an earlier call is not this read's.
    for (int left = 8; left > 0 && getError() != GL_NO_ERROR; --left) {
    }
    // The renderer leaves these as its last read set them.
    pixelStore(GL_PACK_ALIGNMENT, 1);
    pixelStore(GL_PACK_ROW_LENGTH, 0);
    readPixels(area.x, windowHeight - area.y - area.h, area.w, area.h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
               bitmap.pixels.data());
    if (getError() != GL_NO_ERROR) return false;
    // Each pixel is a word of alpha, red, green and blue from the high byte down; the rows come from the bottom up.
    const auto word = [](const std::uint8_t* pixel) {
        std::uint32_t word;
        std::memcpy(&word, pixel, sizeof word);
        return word;
    };
    const auto put = [](std::uint8_t* pixel, std::uint32_t word) {
        pixel[0] = static_cast<std::uint8_t>(word >> 16);
        pixel[1] = static_cast<std::uint8_t>(word >> 8);
        pixel[2] = static_cast<std::uint8_t>(word);
        pixel[3] = 255;
    };
    for (int top = 0, bottom = area.h - 1; top <= bottom; ++top, --bottom) {
        std::uint8_t* const up = bitmap.at(0, top);
        std::uint8_t* const down = bitmap.at(0, bottom);
        for (int x = 0; x < bitmap.rowBytes(); x += Bitmap::kChannels) {
            const std::uint32_t above = word(up + x), below = word(down + x);
            put(up + x, below);
            put(down + x, above);
        }
    }
    return true;
}

}  // namespace

Bitmap Window::read() const {
    const SDL_Rect area = toRect(viewport());
    Bitmap bitmap(area.w, area.h);
    if (native_->flushDriver && !native_->pages.empty() &&
        readDrawnPixels(native_->renderer, native_->pages.front(), area, static_cast<int>(pixelSize().y), bitmap))
        return bitmap;
    if (SDL_RenderReadPixels(native_->renderer, &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.rowBytes()) != 0) {
        fail("cannot read the screen");
    }
    for (std::size_t alpha = Bitmap::kChannels - 1; alpha < bitmap.pixels.size(); alpha += Bitmap::kChannels)
        bitmap.pixels[alpha] = 255;
    return bitmap;
}

void Window::finish() const {
    // Reading back a pixel is the one thing that the driver cannot answer before it has drawn.
    const SDL_Rect corner{0, 0, 1, 1};
    std::array<std::uint8_t, Bitmap::kChannels> pixel{};
    if (SDL_RenderReadPixels(native_->renderer, &corner, SDL_PIXELFORMAT_RGBA32, pixel.data(), Bitmap::kChannels) !=
        0) {
        fail("cannot read the screen");
    }
}

int Window::keptAfresh() const {
    return native_->keptAfresh;
}

int Window::callsGiven() const {
    return native_->callsGiven;
}

int Window::unblendedCalls() const {
    return native_->unblendedCalls;
}

void Window::present() {
    SDL_RenderPresent(native_->renderer);
}

Vec2 Window::pixelSize() const {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(native_->renderer, &width, &height);
    return {width, height};
}

Bounds Window::viewport() const {
    return Bounds::around(pixelSize() / 2.0f, screenSize_ * density());
}

void Window::upload(Atlas& atlas) {
    for (const auto& [page, x, y, bitmap] : atlas.takeUploads()) {
        if (page == std::ssize(native_->pages)) {
            makePage();
            ++native_->pagesMadeLate;
        }
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(native_->pages[page], &area, bitmap.pixels.data(), bitmap.rowBytes());
    }
}

}  // namespace crumple
