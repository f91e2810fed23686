/*
 * Tests the script player itself on a small made-up scene instead of the game's own. The scene's
 * buttons call actions of Booth, which notes them in the preferences, and the tests read those
 * back through scripts, directly, or from the database file. The scene is provided under the name
 * of the launch scene, so it must be in place before the first frame and again after every restart
 * that is to use it.
 */
#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "engine/scene/schema.h"
#include "services/adverts/adverts.h"
#include "support/game_test.h"

namespace crumple {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// Notes in the preferences what has been done to it.
class Booth final : public Component {
public:
    // Ties the names used in the scene and in the scripts to the methods. An action that is
    // missing here could not be reached by a button.
    static void describe(Schema<Booth>& schema) {
        schema.action("pick", &Booth::pick);
        schema.action("press", &Booth::press);
        schema.action("release", &Booth::release);
        schema.action("watch", &Booth::watch);
        schema.action("buy", &Booth::buy);
        schema.action("quit", &Booth::quit);
        schema.action("fail", &Booth::fail);
        schema.action("reopen", &Booth::reopen);
    }

private:
    void start() override {
        // A leak that outlives the scene, for the monkey to find.
        for (int litter = preferences().getInt("litter"); litter > 0; --litter) {
            world().keepAcrossScenes(createObject("litter"));
        }
        // Stays unset until an advert has ended, then holds 1 for a finished one and 0 for any
        // other result.
        adverts().ended.connect(*this, [](std::string_view, AdvertResult result) {
            preferences().setInt("rewarded", result == AdvertResult::finished);
        });
    }
    void onBackground(bool away) override { preferences().setInt(away ? "left" : "returned", 1); }

    void pick(int item) { preferences().setInt("picked", item); }
    void press() { pressedAt_ = gameTime().now(); }
    void release() { preferences().setFloat("held", static_cast<float>(gameTime().now() - pressedAt_)); }
    void watch() { adverts().show(kRewardedVideo); }
    // The flush stands between the two changes on purpose: both belong to the same frame, so both
    // must reach the file together.
    void buy() {
        preferences().setInt("coins", 0);
        preferences().flush();
        preferences().setInt("owned", 1);
    }
    void quit() { platform().quit(); }
    void fail() { logError("the booth broke, as it was meant to"); }
    void reopen() { world().loadScene("Launch"); }

    double pressedAt_ = 0;
};
CRUMPLE_COMPONENT(Booth);

// The curtain lies over the button for Booth.fail and takes its touches. The shelf is a row of
// three buttons of 200 each in a view 200 wide, so two of them start out of sight.
constexpr const char* kFairground = R"(
Booth: {}
Canvas: {}
children:
  - {position: [-400, 200], Rect: {}, Button: {onPress: Booth.press, onRelease: Booth.release}}
  - {position: [-200, 200], Rect: {}, Button: {onClick: Booth.watch}}
  - {position: [0, 200], Rect: {}, Button: {onClick: Booth.buy}}
  - {position: [200, 200], Rect: {}, Button: {onClick: Booth.quit}}
  - {position: [400, 200], Rect: {}, Button: {onClick: Booth.fail}}
  - {position: [-450, -200], Rect: {}, Button: {onClick: Booth.reopen}}
  - {name: curtain, position: [400, 200], Rect: {size: 150}, Image: {blocksTouches: true}}
  - {position: [0, -200], Rect: {size: [400, 100]}, Text: {text: "Roll up,\nroll up"}}
  - Rect: {size: [200, 100]}
    ScrollView: {content: "@shelf", axis: x}
    children:
      - id: shelf
        Rect: {anchor: [0, 0.5], pivot: [0, 0.5]}
        Row: {fit: true}
        children:
          - {Rect: {size: [200, 100]}, Button: {onClick: Booth.pick(10)}}
          - {Rect: {size: [200, 100]}, Button: {onClick: Booth.pick(20)}}
          - {Rect: {size: [200, 100]}, Button: {onClick: Booth.pick(30)}}
)";

class TestPlayerTest : public GameTest {
protected:
    void SetUp() override { content().provide("scenes/Launch.yaml", kFairground); }
    // A restarted game has lost the provided scene, so it is provided again before anything is
    // played.
    void reopen() {
        restart();
        SetUp();
    }
    // The message need only contain the given part, so a check can pick out the cause or the line
    // number.
    void expectFailure(const std::string& script, const std::string& message) {
        EXPECT_THAT([&] { play(script); }, ThrowsMessage<PlayError>(HasSubstr(message))) << script;
    }
    /// What a game killed at this moment would find.
    int committed(const std::string& key) {
        // Opens the file on its own and so sees what has been committed, not what the running game
        // holds in memory. A missing key gives -1.
        Database file(player.options.dataFolder + "/preferences.db");
        Statement query = file.prepare("SELECT value FROM preferences WHERE key = ?");
        return query.with(key).next() ? static_cast<int>(query.integer(0)) : -1;
    }
};

TEST_F(TestPlayerTest, FindsWidgetsByActionNumberOrArgumentEvenOutOfSight) {
    // Numbers count from zero, so `pick 2` is the third button and notes 30, though it is out of
    // sight. Parentheses select by argument, and a bare name takes the first match. The drag then
    // scrolls the shelf, so that a touch in the middle lands on the third button.
    EXPECT_EQ(play("tap Booth.pick 2\npref picked\ntap Booth.pick(20)  # by argument\npref picked\n"
                   "tap Booth.pick\npref picked\ndrag 0.55 0.5 0.1 0.5 0.5\nwait 2\ntouch 0.5 0.5\npref picked"),
              "picked=30\npicked=20\npicked=10\npicked=30\n");
    play("hold Booth.release 1.5");
    EXPECT_NEAR(preferences().getFloat("held"), 1.5f, 0.001f);
    // A line break in a text is matched and listed as a space. The covered button is not listed as
    // tappable.
    EXPECT_THAT(play("until text up, roll\nui"), AllOf(HasSubstr("scene Launch\ntappable Booth.press\n"),
                                                       HasSubstr("text Roll up, roll up\n"), Not(HasSubstr("fail"))));
}

TEST_F(TestPlayerTest, AFailureNamesItsLineAndItsCause) {
    // Blank lines and comments count too, which makes the faulty line the third.
    expectFailure("\n# comment\njump", "script:3: jump: 'jump' is not one of give, wait");
    expectFailure("wait soon", "'soon' is not a number of seconds");
    expectFailure("touch 0.5", "something is missing");
    expectFailure("back 2", "'2' is one thing too many");
    expectFailure("give coins 1", "before the first frame");
    expectFailure("tap Booth.fail", "Booth.fail is covered by 'curtain'\nOn the screen:\nscene Launch");
    // Three buttons are numbered 0 to 2, so 3 is the first number past the end.
    expectFailure("tap Booth.pick 3", "number 3 of the 3");
    expectFailure("until pref picked 5", "still picked=");

    // With the curtain gone the tap gets through and logs an error. That error is intended, so the
    // fixture is told to allow one more.
    findByName("curtain")->destroy();
    ++errorsAllowed;
    expectFailure("tap Booth.fail", "the game logged an error");
    expectFailure("tap Booth.quit\nwait 1\ntap Booth.buy", "script:3: tap Booth.buy: the game has quit");
}

TEST_F(TestPlayerTest, AdvertsEndAsTheScriptSays) {
    // Without an advert nothing is noted at all. The last `pref` still shows the 0 of the skipped
    // advert, because a finished one ends some time after the tap.
    EXPECT_EQ(play("adverts unavailable\ntap Booth.watch\nwait 1\npref rewarded\n"
                   "adverts skipped\ntap Booth.watch\nwait 1\npref rewarded\n"
                   "adverts finished\ntap Booth.watch\npref rewarded\nuntil pref rewarded 1"),
              "rewarded=\nrewarded=0\nrewarded=0\n");
}

TEST_F(TestPlayerTest, ChangesAreCommittedAtTheEndOfAFlushedFrameInTheBackgroundAndAtExit) {
    play("give coins 5\ngive name Ada L\ngive ratio 1.78\ntap Booth.buy\ntap Booth.pick");
    // Both changes of the flushed frame are in the file, but the later pick is not. Going to the
    // background then commits it.
    EXPECT_EQ(committed("coins"), 0);
    EXPECT_EQ(committed("owned"), 1);
    EXPECT_EQ(committed("picked"), -1);

    play("background");
    EXPECT_EQ(committed("picked"), 10);
    EXPECT_EQ(committed("left"), 1);

    reopen();
    // The return from the background was noted after that commit, so finding it here shows that
    // closing the game commits as well. The ratio is compared as a number, since 1.780 matches
    // 1.78.
    EXPECT_EQ(play("pref returned\npref name\nuntil pref ratio 1.780"), "returned=1\nname=Ada L\n");
}

TEST_F(TestPlayerTest, ThePlayerIsToldOfADamagedSave) {
    play("give coins 5\nwait 1");
    const std::string folder = player.options.dataFolder;
    // Moves the game to another folder first, so that it no longer has the file open when the file
    // is overwritten.
    player.options.dataFolder += "/other";
    restart();
    std::ofstream(folder + "/preferences.db") << "not a database";
    player.options.dataFolder = folder;
    reopen();
    // The coins come back from the backup, and the message about it is gone again 10 s later.
    EXPECT_EQ(play("until text backup\npref coins\nwait 10"), "coins=5\n");
    EXPECT_FALSE(showsText("backup"));
}

TEST_F(TestPlayerTest, TheMonkeyNeverQuitsAndComplainsOfADebtALeakOrADeadEnd) {
    // The taps after the monkey work only if it has not quit the game, and `owned` shows that it
    // did press buttons.
    play("monkey 300\ntap Booth.pick(20)\nuntil pref picked 20\nuntil pref owned 1");
    preferences().setInt("COIN", -1);
    expectFailure("monkey 1", "COIN has fallen to -1");
    // Each trouble is removed before the next is caused, so that the monkey cannot stop at the
    // earlier one.
    preferences().setInt("COIN", 0);
    // Every start of the scene now leaves 20 more objects behind, and the monkey restarts it
    // through the reopen button.
    preferences().setInt("litter", 20);
    expectFailure("monkey 300", "Launch has grown from");
    preferences().setInt("litter", 0);
    // The buttons are children of the booth's object, so none is left to tap. The run of 200 has
    // to be longer than the 120 s after which the monkey gives up.
    findComponent<Booth>()->object().setActive(false);
    expectFailure("monkey 200", "nothing could be tapped for 120 s");
}

TEST_F(TestPlayerTest, AShotMakesItsFolder) {
    const std::string file = player.options.dataFolder + "/shots/today/fair.png";
    play("shot " + file);
    // The size shows that a picture was written, not just an empty file.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace
}  // namespace crumple
