#include "engine/graphics/window.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <stdexcept>

namespace crumple {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Rect toRect(const Bounds& box) {
    const Vec2 min = glm::round(box.min), size = glm::round(box.max) - min;
    return {static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(size.x), static_cast<int>(size.y)};
}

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
}

Window::~Window() = default;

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
    upload(list.atlas);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect area = toRect(viewport());
    SDL_RenderSetViewport(renderer, &area);
    const Color fill = list.background * 255;
    SDL_SetRenderDrawColor(renderer, std::lround(fill.r), std::lround(fill.g), std::lround(fill.b), 255);
    SDL_RenderFillRect(renderer, nullptr);

    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const DrawList::Batch& batch = list.batches[i];
        const int end =
            i + 1 < list.batches.size() ? list.batches[i + 1].firstIndex : static_cast<int>(list.indices.size());
        const SDL_Rect clip = toRect(list.toTarget(batch.clip));
        SDL_RenderSetClipRect(renderer, &clip);
        const DrawList::Vertex& first = list.vertices.front();
        constexpr int kStride = sizeof first;
        SDL_RenderGeometryRaw(renderer, native_->pages[batch.page], &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                              static_cast<int>(list.vertices.size()), &list.indices[batch.firstIndex],
                              end - batch.firstIndex, sizeof(int));
    }
}

Bitmap Window::read() const {
    const SDL_Rect area = toRect(viewport());
    Bitmap bitmap(area.w, area.h);
    if (SDL_RenderReadPixels(native_->renderer, &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.rowBytes()) != 0) {
        fail("cannot read the screen");
    }
    for (std::size_t alpha = Bitmap::kChannels - 1; alpha < bitmap.pixels.size(); alpha += Bitmap::kChannels)
        bitmap.pixels[alpha] = 255;
    return bitmap;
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
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    for (const auto& [page, x, y, bitmap] : atlas.takeUploads()) {
        if (page == std::ssize(native_->pages)) {
            SDL_Texture* texture = SDL_CreateTexture(native_->renderer, SDL_PIXELFORMAT_RGBA32,
                                                     SDL_TEXTUREACCESS_STATIC, Atlas::kPageSize, Atlas::kPageSize);
            if (!texture || SDL_SetTextureBlendMode(texture, premultiplied) != 0) fail("the game needs OpenGL");
            native_->pages.push_back(texture);
        }
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(native_->pages[page], &area, bitmap.pixels.data(), bitmap.rowBytes());
    }
}

}  // namespace crumple
