#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <sstream>
#include <thread>
#include <utility>

#include "drive/script.h"
#include "drive/sight.h"
#include "drive/test_player.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/world.h"
#include "game/shared/census.h"
#include "game/shared/round_state.h"
#include "services/platform/platform.h"
#include "services/preferences/preferences.h"

namespace crumple {

/// How many of a kind the game's content lists, read before any game runs: for the cases of a parameterised test.
inline int listedInContent(const Census& census) {
    const Content files{"content"};
    return countOf(census);
}

/// The whole game, with its real content, played in this process on a temporary data folder, so that a test can look at
/// any of its state. It launches with the first command that needs a frame. A logged error fails the test.
class GameTest : public testing::Test {
protected:
    GameTest() : GameTest(AppOptions{}) {}
    /// For a fixture that wants another seed, size or settings. One test can change `player.options` and `restart()`.
    explicit GameTest(AppOptions options) : player(std::move(options)) {}

    void TearDown() override { EXPECT_EQ(loggedErrorCount(), errorsAllowed) << "an error was logged"; }

    /// Runs lines of the test player's language, and returns what they print. One that fails ends the test.
    std::string play(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream output;
        runScript(player, script, "script", output);
        return output.str();
    }

    /// Lets frames pass until the condition holds. Ends the test if it does not within that many real seconds.
    void runUntil(const std::function<bool()>& condition, float seconds = TestPlayer::kPatience,
                  std::source_location where = std::source_location::current()) {
        if (player.runUntil(condition, seconds)) return;
        throw PlayError(
            fmt::format("{}:{}: not within {} s\n{}", where.file_name(), where.line(), seconds, describeScreen()));
    }

    /// From the launch of the game to a round on that map, ready to be launched.
    void enterRound(int map = 0) {
        play(fmt::format("tap StartManager.clickPlay\ntap ButtonChooseMap.clickChooseMap {}", map));
        play("until tappable PlayerControlManager.NextPose\nwait 0.6");
    }

    /// Taps the marker of a prop spot in the round's overview, once it has come in.
    void tapSpot(int spot) {
        play("wait 2.6");
        const Object& pin = findByName(fmt::format("objDirectPos{}", spot))->child(0);
        const Vec2 at = Camera::main()->worldToScreen(pin.transform().apply({0, 0.5f})) / screen().size();
        play(fmt::format("touch {} {}\nwait 0.5", at.x, 1 - at.y));
    }

    /// Holds the launch button for that long, and plays until the round has ended.
    void playRound(float chargeSeconds = 0.9f) {
        play(fmt::format("hold PlayerControlManager.OnStartPress {}", chargeSeconds));
        runUntil([] { return !BadLogic::playing; });
    }

    /// Taps SHARE and plays until its picture is written and the clipboard has its boast, which takes real time on a
    /// thread of its own however fast the frames run; the clipboard's text is returned.
    std::string share() {
        std::string shared;
        const auto sharing = platform().copyToClipboard.connect([&](const std::string& text) { shared = text; });
        play("tap ShareScreenShot.ButtonShare");
        runUntil([&] {
            if (shared.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return !shared.empty();
        });
        platform().copyToClipboard.disconnect(sharing);
        return shared;
    }

    /// Closes the game and opens it again on the same data folder.
    void restart() { player.restart(); }

    int errorsAllowed = loggedErrorCount();
    TestPlayer player;
};

/// The game on a screen of one of the shapes that the layout has to serve: 16:9, the widest, 4:3 and 16:10.
class ScreenShapeTest : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    ScreenShapeTest() : GameTest(AppOptions{.width = GetParam().first, .height = GetParam().second}) {}

public:
    static auto shapes() {
        return testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}, std::pair{1024, 768}, std::pair{1280, 800});
    }
    static std::string name(const testing::TestParamInfo<std::pair<int, int>>& size) {
        return fmt::format("{}x{}", size.param.first, size.param.second);
    }
};

}  // namespace crumple
