#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/app_options.h"
#include "app/frame_pacer.h"
#include "engine/base/math.h"
#include "storage/temporary_folder.h"

namespace crumple {

class App;
class ScriptedAdverts;

/// The game did not do what the test player expected of it.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game without a window, through the same input as a person. Any method that lets time pass throws
/// `PlayError` if the game logs an error.
class TestPlayer {
public:
    /// Real seconds after which waiting for something fails.
    static constexpr float kPatience = 120;

    /// Without a data folder it uses a temporary one. Out of real time it runs as fast as it can.
    explicit TestPlayer(AppOptions options, bool realTime = false);
    ~TestPlayer();

    /// Closes the game and opens it again on the same data folder, with `options` as they are then.
    void restart();
    /// Leaves the data folder to another process. Only `restart` may follow.
    void close();
    AppOptions options;

    App& app() { return *app_; }
    ScriptedAdverts& adverts() { return *adverts_; }
    /// Runs the first frame, unless it has been run.
    void launch();
    /// Once the game has quit, its frames are no longer run.
    bool hasQuit() const { return hasQuit_; }
    void ignoreQuitting(bool ignore) { ignoresQuitting_ = ignore; }

    void runFrame();
    /// Builds each frame's draw list, as a window would, in the frames that this runs; none by default.
    std::function<void()> draw;
    void wait(float seconds);
    /// False if the condition has not come true in that time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float seconds = kPatience);

    /// Holds the `index`th tappable widget that is bound to an action, as soon as there is one. No time is a tap.
    void press(std::string_view action, int index, float seconds);
    /// One finger, from going down to coming up, in screen pixels.
    void drag(Vec2 from, Vec2 to, float seconds);
    void pressBack();
    void type(std::string text);
    /// The app leaves the screen and returns.
    void visitBackground();

    /// The point at those fractions of the screen, from its top left.
    Vec2 onScreen(Vec2 fractions) const;
    void failOnLoggedError();

private:
    TemporaryFolder scratch_;
    std::unique_ptr<ScriptedAdverts> adverts_;
    std::unique_ptr<App> app_;
    std::optional<FramePacer> pacer_;
    int framesDue_ = 0;
    int errorsSeen_;
    bool hasQuit_ = false;
    bool ignoresQuitting_ = false;
};

}  // namespace crumple
