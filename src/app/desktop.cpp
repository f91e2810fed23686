#include "app/desktop.h"

#include <SDL.h>

#include "app/app.h"
#include "app/desktop_events.h"
#include "app/display.h"
#include "app/frame_pacer.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "game/economy/house_advert.h"

namespace crumple {
namespace {

void serveRequests() {
    platform().openUrl.connect([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) logWarning("cannot open {}: {}", url, SDL_GetError());
    });
    platform().copyToClipboard.connect([](const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) != 0) logWarning("cannot use the clipboard: {}", SDL_GetError());
    });
}

void runUntilQuit(App& app, Display& display) {
    const std::function<void()> show = [&] { display.show(); };
    // A new scene costs its own frame and the next, which draws its art for the first time.
    constexpr int kFramesOfALoad = 2;
    int framesOfALoad = 0;
    world().sceneLoaded.connect([&] { framesOfALoad = kFramesOfALoad; });
    for (FramePacer pacer;;) {
        const int frames = pacer.wait();
        for (SDL_Event event; SDL_PollEvent(&event);) deliverEvent(event, display.window(), app);
        // A machine that cannot draw every frame still plays every one, but not the time that went on loading.
        for (int frame = 1; frame <= frames; ++frame) {
            frame == frames ? app.runFrame(show) : app.runFrame();
            if (platform().takeQuitRequest()) return;
            if (framesOfALoad > 0) break;
        }
        if (framesOfALoad > 0) {
            --framesOfALoad;
            pacer.restart();
        }
    }
}

}  // namespace

void playOnDesktop(const AppOptions& options) {
    HouseAdverts advertService;
    App app(options);
    Display& display = app.openWindow();
    audio().openSoundCard();
    serveRequests();
    SDL_StartTextInput();

    app.runFrame();
    logInfo("Crumple {} is running on {}, with seed {}", Platform::version(), options.dataFolder, options.seed);
    runUntilQuit(app, display);
}

}  // namespace crumple
