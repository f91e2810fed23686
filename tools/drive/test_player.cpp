/*
 * Owns a running game and plays it by feeding it input and running its frames. Time passes only
 * through `runFrame`, which also notices a request to quit and an error in the log, so waits,
 * presses and drags all stop on either. Each input is followed by a frame in which the game can
 * respond to it.
 */
#include "drive/test_player.h"

#include "app/app.h"
#include "drive/sight.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/ui/query.h"
#include "services/adverts/scripted_adverts.h"

namespace crumple {
namespace {

constexpr int kFinger = 0;
/// How long a widget is given to stop sliding in, since some never keep still.
constexpr float kSettlingSeconds = 0.5f;

long framesIn(float seconds) {
    return std::lround(seconds / GameTime::kFrame);
}

}  // namespace

TestPlayer::TestPlayer(AppOptions given, bool realTime) : options(std::move(given)), errorsSeen_(loggedErrorCount()) {
    if (options.dataFolder.empty()) options.dataFolder = scratch_.path();
    options.cacheFolder = options.dataFolder + "/cache";
    options.isolated = true;
    options.virtualClock = !realTime;
    if (realTime) pacer_.emplace();
    restart();
}

TestPlayer::~TestPlayer() = default;

void TestPlayer::close() {
    // The app goes before the adverts that were made ahead of it. Until `restart`, `app()` and
    // `adverts()` have nothing to refer to.
    app_.reset();
    adverts_.reset();
}

void TestPlayer::restart() {
    close();
    adverts_ = std::make_unique<ScriptedAdverts>();
    app_ = std::make_unique<App>(options);
    hasQuit_ = false;
}

void TestPlayer::launch() {
    if (!app_->launched()) runFrame();
}

void TestPlayer::runFrame() {
    if (hasQuit_) return;
    // `wait` tells how many frames are due. If it returns 3, this frame and the next two run
    // without another wait.
    if (pacer_ && --framesDue_ <= 0) framesDue_ = pacer_->wait();
    app_->runFrame(draw);
    // The request is taken first, even while quitting is ignored. With the operands swapped it
    // would stay pending and take effect later.
    hasQuit_ = platform().takeQuitRequest() && !ignoresQuitting_;
    failOnLoggedError();
}

void TestPlayer::wait(float seconds) {
    for (long frames = framesIn(seconds); frames > 0; --frames) runFrame();
}

bool TestPlayer::runUntil(const std::function<bool()>& condition, float seconds) {
    launch();
    // The condition is tried before the frames are counted, so it gets one more try after the last
    // frame.
    for (long frames = framesIn(seconds); !condition(); --frames) {
        if (frames <= 0 || hasQuit_) return false;
        runFrame();
    }
    return true;
}

void TestPlayer::press(std::string_view action, int index, float seconds) {
    Vec2 place;
    long framesReachable = 0;
    const auto isReady = [&] {
        const Widget* widget = findTappable(action, index);
        if (widget) scrollIntoView(*widget);
        framesReachable = widget && isReachable(*widget) ? framesReachable + 1 : 0;
        if (framesReachable == 0) return false;
        const Vec2 before = std::exchange(place, placeOnScreen(*widget));
        // Ready at the second reachable frame in a row if the widget moved less than a pixel,
        // otherwise after half a second of them. The first never suffices, so the unset `place` it
        // is compared with does no harm.
        return framesReachable > (distance(before, place) < 1 ? 1 : framesIn(kSettlingSeconds));
    };
    if (!runUntil(isReady)) throw PlayError(whyNotTappable(action, index));
    drag(place, place, seconds);
}

void TestPlayer::drag(Vec2 from, Vec2 to, float seconds) {
    input().touchDown(kFinger, from);
    runFrame();
    // Five frames give moves at 1/5 to 4/5 of the way, and the finger lifts at `to`. With 0
    // seconds there are no moves.
    for (long frame = 1, frames = framesIn(seconds); frame < frames; ++frame) {
        input().touchMove(kFinger, from + (to - from) * (static_cast<float>(frame) / frames));
        runFrame();
    }
    input().touchUp(kFinger, to);
    runFrame();
}

void TestPlayer::pressBack() {
    input().pressKey(Key::back);
    runFrame();
}

void TestPlayer::type(std::string text) {
    input().type(std::move(text));
    runFrame();
}

void TestPlayer::visitBackground() {
    for (const bool away : {true, false}) {
        app_->setInBackground(away);
        runFrame();
    }
}

Vec2 TestPlayer::onScreen(Vec2 fractions) const {
    return {fractions.x * options.width, (1 - fractions.y) * options.height};
}

void TestPlayer::failOnLoggedError() {
    const int errors = loggedErrorCount();
    // The new count is stored before throwing, so one error is reported only once.
    if (std::exchange(errorsSeen_, errors) != errors) throw PlayError("the game logged an error");
}

}  // namespace crumple
