/*
 * Covers what surrounds a round: the home screen with its switches, decorator, colour picker and
 * exit question, then the intro, sharing, the lobby's relay scene and frame recording. The tests
 * act by taps and touches, then read the result from saved preferences, the visible widgets or the
 * objects themselves. Several compare StartManager's instance before and after, since a reload of
 * the home screen creates a new one. What must outlast the game is checked after restart().
 */
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/round/vehicle.h"
#include "game/shell/home_start.h"
#include "game/shell/music_player.h"
#include "game/shell/sound_bank.h"
#include "game/shell/toast.h"
#include "services/localization/localization.h"

#include "support/game_test.h"

namespace crumple {
namespace {

using Home = GameTest;

TEST_F(Home, KeepsTheSwitchesTheLookTheLanguageAndTheColourOverARestart) {
    // The touches at the end open the colour picker and choose from it; they come last, once the
    // decorator is closed and the home screen is tappable again.
    play(
        "until tappable StartManager.clickPlay\nuntil text 500\n"
        "tap OptionControl.OptionShow\ntap Settings.ButtonMusicClicked\ntap Settings.ButtonSoundClicked\n"
        "tap OptionControl.OptionHide\nwait 1\n"
        "tap DecorateManager.DecoOn\ntap DecorateOption.NextBGColor\ntap DecorateOption.NextShape\n"
        "tap DecorateOption.NextShape\ntap LanguageButton.choose(German)\ntap DecorateManager.DecoOff\nwait 3\n"
        "until tappable StartManager.clickPlay\nwait 1\ntouch 0.03 0.05\nwait 1\ntouch 0.1 0.12\nwait 1");
    const std::string colour = play("pref ColorR\npref ColorG\npref ColorB");
    // The colour must really have changed, or finding it again after the restart would prove
    // nothing.
    EXPECT_NE(colour, "ColorR=0\nColorG=128\nColorB=255\n");

    restart();
    play("until text SPIELEN");
    // One step of the background and two of the shape are stored as 1 and 2.
    EXPECT_EQ(play("pref Music\npref Sound\npref GetBGColor\npref GetShapeDeco\npref COIN"),
              "Music=0\nSound=0\nGetBGColor=1\nGetShapeDeco=2\nCOIN=500\n");
    EXPECT_EQ(play("pref ColorR\npref ColorG\npref ColorB"), colour);

    enterRound();
    play("until text FIGUR");
    // The round has to take up the saved look and silence too, not just the home screen.
    EXPECT_EQ(Camera::main()->background, Color::fromBytes(0xdf, 0xf3, 0xe3));
    EXPECT_EQ(FXSound::THIS().fxSound->volume, 0);
    EXPECT_EQ(Music::THIS().musicAudioSource->volume, 0);
}

TEST_F(Home, TheDecoratorReloadsTheScreenOnlyForANewLookOrALanguage) {
    play("until tappable StartManager.clickPlay\nwait 1\ntap DecorateManager.DecoOn");
    // Kept to tell a reload from a screen that merely stayed open.
    const Ref<StartManager> screen = StartManager::Instance;
    play(
        "tap DecorateOption.NextMusic\ntap DecorateOption.NextShape\ntap DecorateOption.PrevShape\n"
        "tap DecorateManager.DecoOff\nwait 1");
    // The shape went one step on and one back, so the look is unchanged, and new music alone needs
    // no reload.
    EXPECT_EQ(StartManager::Instance, screen);
    EXPECT_EQ(Music::THIS().musicAudioSource->clip, Music::THIS().music[4]);

    play("tap DecorateManager.DecoOn\ntap DecorateOption.NextMusic");
    // Style 2 is the end of the list, where the button for the next one can no longer be tapped.
    EXPECT_THAT(play("ui"), testing::Not(testing::HasSubstr("tappable DecorateOption.NextMusic")));
    EXPECT_EQ(play("pref MusicStyle"), "MusicStyle=2\n");
    play(
        "tap LanguageButton.choose(English)\ntap DecorateManager.DecoOff\nwait 1\nuntil tappable "
        "StartManager.clickPlay");
    EXPECT_NE(StartManager::Instance, screen);
}

TEST_F(Home, ThePickerStoresTheColourUnderTheFingerAndATouchOutsideCancels) {
    const auto stored = [&] {
        const std::string lines = play("pref ColorR\npref ColorG\npref ColorB");
        std::array<int, 3> colour{};
        // The array starts at zero, so a channel that cannot be read counts as 0.
        std::sscanf(lines.c_str(), "ColorR=%d\nColorG=%d\nColorB=%d", &colour[0], &colour[1], &colour[2]);
        return colour;
    };
    play("until tappable StartManager.clickPlay\nwait 1");
    const Ref<StartManager> screen = StartManager::Instance;
    const std::array<int, 3> before = stored();
    // The first touch opens the picker and the second lands outside it, which closes it without
    // storing a colour or reloading the screen.
    play("touch 0.03 0.05\nwait 0.5\ntouch 0.9 0.9\nwait 0.5");
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(StartManager::Instance, screen);

    struct Case {
        float y;
        bool light;
    };
    // The same column is touched near its top and far down: the first must give channels all above
    // 128, the second none above it.
    for (const Case c : {Case{0.04f, true}, {0.765f, false}}) {
        SCOPED_TRACE(c.y);
        play(fmt::format(
            "touch 0.03 0.05\nwait 0.5\ntouch 0.035 {}\nwait 1\nuntil tappable StartManager.clickPlay\nwait 1", c.y));
        EXPECT_NE(StartManager::Instance, screen);
        for (const int channel : stored()) EXPECT_EQ(channel > 128, c.light) << channel;
    }
}

TEST_F(Home, TheBackKeyAsksBeforeQuitting) {
    // The first question is declined and the game goes on; the second is left open for the answer
    // below.
    play(
        "until tappable StartManager.clickPlay\nwait 1\nback\ntap HomeScripts.HideExitPanel\n"
        "until tappable StartManager.clickPlay\nwait 1\nback");
    // The quit shows in the tap after it, which throws because there is no running game to take
    // it.
    EXPECT_THAT([&] { play("tap HomeScripts.ExitYesBtn\nwait 1\ntap StartManager.clickPlay"); },
                testing::ThrowsMessage<PlayError>(testing::HasSubstr("the game has quit")));
}

TEST_F(Home, TheBackKeyWaitsWhileTheColourPickerIsOpen) {
    play("until tappable StartManager.clickPlay\nwait 1\ntouch 0.03 0.05\nwait 1\nback\nwait 1");
    EXPECT_THAT(play("ui"), testing::Not(testing::HasSubstr("HomeScripts.ExitYesBtn")));
    // Once a touch outside has closed the picker, the same key brings up the exit question.
    play("touch 0.9 0.9\nwait 1\nback\nuntil tappable HomeScripts.ExitYesBtn");
}

TEST_F(Home, EveryVehicleOfTheIntroCrashesSoon) {
    std::set<std::size_t> seen;
    play("until scene Home");
    // Searches inactive objects as well, since a visit shows just one of the vehicles.
    const std::size_t vehicles = world().root().findAllInChildren<VehiclesMovement>(Search::everything).size();
    ASSERT_GT(vehicles, 1u);
    // A visit may repeat a vehicle, so the scene is loaded until each has been seen, at most 100
    // times.
    for (int visit = 0; visit < 100 && seen.size() < vehicles; ++visit) {
        world().loadScene("Home");
        play("wait 0.1");
        // The place among its siblings tells the vehicles apart from one visit to the next.
        const auto vehicle = findComponent<VehiclesMovement>()->object().siblingIndex();
        if (!seen.insert(vehicle).second) continue;
        // The crash is recognised by time slowing down, which has to happen within two seconds.
        EXPECT_TRUE(player.runUntil([] { return gameTime().scale() < 1; }, 2)) << vehicle;
    }
    EXPECT_EQ(seen.size(), vehicles);
}

TEST_F(Home, SharingARoundWritesItsPictureAndThenSaysSo) {
    enterRound();
    playRound();
    const std::string file = player.options.dataFolder + "/cache/shared img.png";
    std::uintmax_t writtenWhenShared = 0;
    // Measures the file at the very moment the text is copied; a missing file counts as 0 bytes.
    const auto sharing = platform().copyToClipboard.connect([&](const std::string&) {
        writtenWhenShared = std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0;
    });
    const std::string shared = share();
    // The handler refers to local variables, so it must not stay connected beyond this test.
    platform().copyToClipboard.disconnect(sharing);
    EXPECT_THAT(shared, testing::StartsWith("LOL!!! ,Extremely fun with Multiplayer mode."));
    play("wait 0.1");
    EXPECT_EQ(findComponent<Toast>()->object().findInChildren<Text>()->text, tr("Shared") + "\n" + file);
    // The file is whole before the clipboard and the notice say that it is shared.
    EXPECT_EQ(writtenWhenShared, std::filesystem::file_size(file));
    std::ifstream in(file, std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), {}};
    const std::optional<Bitmap> picture = Bitmap::fromPng(png);
    // Stops here if the picture cannot be decoded, because the next line reads from it.
    ASSERT_TRUE(picture);
    EXPECT_EQ(Vec2(picture->width, picture->height), screen().size());
}

TEST_F(Home, TheLoadingFigureAndTheIntrosFlagWearThePlayersColour) {
    play("until scene Home");
    // The colour is stored once the game is up, so the scene is loaded again to make the figure
    // and the flag take it on.
    for (const auto& [key, value] : {std::pair{"ColorR", 200}, {"ColorG", 30}, {"ColorB", 90}})
        preferences().setInt(key, value);
    world().loadScene("Home");
    play("wait 0.1\nuntil tappable StartManager.clickPlay");
    const Color chosen = Color::fromBytes(200, 30, 90);
    EXPECT_EQ(findByName("tinted")->get<Image>().color, chosen);
    EXPECT_EQ(findByName("cloth")->get<Sprite>().color, chosen);
}

TEST_F(Home, TheLobbysRelayHoldsTheWorldStillUntilTheLobbyIsBack) {
    play(
        "until tappable StartManager.clickPlay\nwait 2\ntap CheckAppUpdate.ClickPVP\n"
        "tap LobbyMainPanel.OnLoginButtonClicked\ntap GUIPvPManager.RefeshBtn\nuntil scene Refresh\nwait 0.2");
    // The relay scene nearly stops time instead of setting it to 0, so the check asks for less
    // than 0.01.
    EXPECT_LT(gameTime().scale(), 0.01f);
    play("until scene PvP\nwait 0.5");
    EXPECT_EQ(gameTime().scale(), 1);
}

// Starts the game with frame recording on and measures progress by the number of files in the
// screenshot folder.
struct Recording : GameTest {
    Recording() : GameTest(AppOptions{.settings = {"record_frames=true"}}) {}

    std::size_t frames() {
        const std::filesystem::path folder = player.options.cacheFolder + "/ScreenshotFolder";
        // Iterating over a folder that does not exist would throw, so before the first picture the
        // count is 0.
        if (!std::filesystem::exists(folder)) return 0;
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
};

TEST_F(Recording, WritesEveryFrameAcrossScenesAndCountsTwentyFiveToTheSecond) {
    play("until scene Home");
    const std::size_t atHome = frames();
    const double before = gameTime().now(Pace::real);
    // Pictures are already there on reaching Home, so recording began before that scene and went
    // on across the change.
    EXPECT_GT(atHome, 0u);
    play("wait 1");
    EXPECT_EQ(frames() - atHome, 60u);
    // One second of play is 60 frames, but each counts as 1/25 second on the real clock, which
    // therefore moves on by 2.4 seconds.
    EXPECT_NEAR(gameTime().now(Pace::real) - before, 60 / 25.0, 1e-3);
}

}  // namespace

}  // namespace crumple
