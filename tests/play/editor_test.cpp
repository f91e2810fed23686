/*
 * Builds, saves, plays and deletes custom maps through the editor's own buttons and through
 * touches at points of the world, which the fixture turns into fractions of the screen. Saving
 * starts a round on the map, so tests go from the editor into a round, come back through the menu
 * or a restart, and compare what was loaded with what was built. Some write map files directly
 * instead, to reach limits and broken content that touches cannot easily produce. Pieces are found
 * by their SavedObject component, saved maps through SavedMapFile.
 */
#include <filesystem>
#include <fstream>

#include "engine/content/codec.h"
#include "engine/content/content.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/query.h"
#include "engine/ui/rect.h"
#include "game/editor/drawn_platform.h"
#include "game/editor/piece_handles.h"
#include "game/round/score_tally.h"
#include "game/shared/census.h"
#include "game/shell/toast.h"
#include "services/localization/localization.h"
#include "services/platform/platform.h"
#include "services/scene_save/scene_save_store.h"

#include "support/game_test.h"

namespace crumple {
namespace {

namespace fs = std::filesystem;

class Editor : public GameTest {
protected:
    /// The mean of a part of a screenshot, from 0 to 255, the part given in pixels of the screen from its top left.
    static float brightness(const Bitmap& picture, Bounds onScreen) {
        // A screenshot may differ in size from the screen, so the bounds are scaled by the ratio
        // of the widths: at half the width, x from 1090 to 1240 becomes 545 to 620. The part has
        // to cover at least one pixel, since the sum is divided by the count.
        const float scale = static_cast<float>(picture.width) / screen().size().x;
        float sum = 0;
        int count = 0;
        for (int y = static_cast<int>(onScreen.min.y * scale); y < static_cast<int>(onScreen.max.y * scale); ++y) {
            for (int x = static_cast<int>(onScreen.min.x * scale); x < static_cast<int>(onScreen.max.x * scale); ++x) {
                const std::uint8_t* pixel = picture.at(x, y);
                sum += (pixel[0] + pixel[1] + pixel[2]) / 3.0f;
                ++count;
            }
        }
        return sum / static_cast<float>(count);
    }

    // CreateNewLevel is tapped twice, first to reach the purchase and then to enter the editor it
    // has unlocked. The editor costs 100,000, which leaves 700 of the coins given.
    void buyAndEnter() {
        play(
            "give _fistho 1\ngive COIN 100700\ntap StartManager.clickPlay\ntap CustomLevelMenu.CreateNewLevel\n"
            "tap CustomLevelMenu.BuyEditor\nwait 1\ntap CustomLevelMenu.CreateNewLevel");
        play("until tappable CustomItems.CreateCustom\nwait 1");
    }

    // Despite the button's name this shows the list of saved maps if there are any; with none it
    // leads straight into the editor, which several tests rely on.
    void openList() { play("tap StartManager.clickPlay\ntap CustomLevelMenu.CreateNewLevel\nwait 1"); }

    // Saving also starts a round on the map. An empty name types nothing and keeps the one in the
    // field, so a map loaded for editing is written over itself.
    void saveAs(const std::string& name) {
        play("tap CustomizeGUI.ShowPlayPanel\ntap CustomizeGUI.ShowEditPanel\nwait 1");
        if (!name.empty()) play("type " + name);
        play("tap CustomizeGUI.PlayCustomizeMap");
    }

    static std::string onScreen(Vec2 point) {
        // Heights are turned over because the camera counts from the bottom and the scripts from
        // the top: a point a quarter of the way up becomes 0.75. The result holds only for the
        // camera's present place and size.
        const Vec2 fraction = Camera::main()->worldToScreen(point) / Vec2(screen().size());
        return fmt::format("{} {}", fraction.x, 1 - fraction.y);
    }
    void touch(Vec2 point) { play("touch " + onScreen(point) + "\nwait 0.1"); }
    void drag(Vec2 from, Vec2 to) { play(fmt::format("drag {} {} 0.5\nwait 0.1", onScreen(from), onScreen(to))); }

    Object& place(int item) {
        play(fmt::format("tap CustomItems.CreateCustom({})\nwait 0.1", item));
        // Relies on the newest piece coming last in the search.
        return findComponents<SavedObject>().back()->object();
    }
    static std::size_t pieces() { return findComponents<SavedObject>().size(); }

    /// A platform 7 long and 1 high, with drawing switched off again.
    Object& drawPlatform() {
        play("tap CustomItems.ReActiveDraw");
        drag({5, -1}, {12, -2});
        play("tap CustomItems.DisActiveDraw");
        return findComponent<DrawRectangle>()->object();
    }
};

TEST_F(Editor, AMapIsBuiltPlayedFoundAgainEditedAndDeletedByTouch) {
    buyAndEnter();
    EXPECT_EQ(preferences().getInt("COIN"), 700);

    Object& spare = place(1);
    touch(spare.findChild("delete")->position());
    EXPECT_EQ(pieces(), 0u);

    Object& crate = place(0);
    drag(crate.position(), {5, 2.6f});
    EXPECT_LT(distance(crate.position(), Vec2(5, 2.6f)), 0.3f);
    touch(crate.position());
    touch(crate.findChild("arrows")->findChild("up")->position());
    play("wait 2");
    const Vec2 placed = crate.position();
    EXPECT_NEAR(placed.y, 3.5f, 0.3f);
    // The body has to have moved along with its piece, to the very same numbers, so that the
    // physics begins where the editor showed the crate.
    EXPECT_EQ(crate.findInChildren<Body>(Search::everything)->object().position(), placed);

    play("tap CustomItems.ReActiveDraw");
    drag({5, -1}, {9, 0});
    // While drawing stays on, a second drag moves the same platform's second corner.
    drag({9, 0}, {12, -2});
    play("tap CustomItems.DisActiveDraw");
    ASSERT_EQ(findComponents<DrawRectangle>().size(), 1u);
    const Object& platform = findComponent<DrawRectangle>()->object();
    EXPECT_NEAR(platform.get<BoxCollider>().size().x, 7, 0.3f);
    EXPECT_TRUE(platform.get<BoxCollider>().enabled());
    const Vec2 middle = platform.position();
    touch(middle);
    // The ring turns the platform by the angle between the two points as seen from the middle:
    // (1.8, 0.2) lies at about 6 degrees and (1.4, 1.2) at about 41, a turn of about 34.
    drag(middle + Vec2(1.8f, 0.2f), middle + Vec2(1.4f, 1.2f));
    const float turned = platform.rotation();
    EXPECT_NEAR(turned, 34, 8);

    // A path step and Cyrillic letters in the name must neither break the saving nor change what
    // the list shows.
    saveAs("../Карта");
    play("until tappable PlayerControlManager.NextPose\nwait 1");
    playRound();
    EXPECT_GT(ScoreManager::Instance->totalScore, 0);
    const auto crateIsInPlace = [&] {
        return distance(findComponent<SavedObject>()->object().findInChildren<Body>()->object().position(), placed) <
               0.2f;
    };
    // The round has to knock the crate away first, or finding it in place after the next start
    // would prove nothing.
    EXPECT_FALSE(crateIsInPlace());
    play("tap GUIManager.ClickAgain");
    runUntil(crateIsInPlace, 3);
    EXPECT_EQ(pieces(), 2u);

    restart();
    openList();
    play("until text ../Карта");
    const std::optional<Bitmap> picture = SavedMapFile::list().at(0).statistics->screenshot();
    ASSERT_TRUE(picture);
    EXPECT_GT(brightness(*picture, Bounds{{1090, 30}, {1240, 70}}), 150) << "the coins are not of the map";
    play("tap LoadPart.OnClickEdit\nuntil tappable CustomItems.CreateCustom\nwait 1");
    const Object& loaded = findComponent<DrawRectangle>()->object();
    EXPECT_NEAR(loaded.rotation(), turned, 0.01f);
    EXPECT_NEAR(loaded.get<BoxCollider>().size().x, 7, 0.3f);
    place(9);
    saveAs("");
    play("until tappable PlayerControlManager.NextPose");
    // Saving the edited map under its old name replaces its file instead of adding one.
    ASSERT_EQ(SavedMapFile::list().size(), 1u);

    restart();
    openList();
    play("tap LoadPart.OnClick\nuntil tappable PlayerControlManager.NextPose\nwait 1");
    EXPECT_EQ(pieces(), 3u);
    playRound();
    play("tap GUIManager.ClickToMenu");
    openList();
    play("tap LoadPart.DeleteFileScene");
    EXPECT_TRUE(SavedMapFile::list().empty());
}

TEST_F(Editor, TheNamingLeadsBackReplacesItsTextAndTellsOfATakenName) {
    buyAndEnter();
    for (const char* away : {"back", "tap CustomizeGUI.HideEditPanel"}) {
        SCOPED_TRACE(away);
        play(fmt::format("tap CustomizeGUI.ShowPlayPanel\ntap CustomizeGUI.ShowEditPanel\nwait 1\n{}", away));
        play("until tappable CustomizeGUI.ShowPlayPanel\nuntil tappable CustomItems.CreateCustom");
    }
    saveAs("Castle");
    play("until tappable PlayerControlManager.NextPose\ntap GUIManager.showPause\ntap GUIManager.ClickToMenu");
    openList();
    play("tap CustomLevelMenu.CreateNew\nuntil tappable CustomItems.CreateCustom\nwait 1");
    saveAs("Castle");
    play("until text Castle 2");
    EXPECT_TRUE(showsText(tr("NameTaken")));
    // The notice is told before the round's HUD comes up, and keeps clear of the score once it has.
    play("until tappable PlayerControlManager.NextPose\nwait 0.5");
    ASSERT_TRUE(showsText(tr("NameTaken")));
    const Bounds notice = findComponent<Toast>()->object().findChild("plate")->get<Rect>().placedBounds();
    EXPECT_FALSE(notice.overlaps(findByName("scores")->get<Rect>().placedBounds())) << "the notice covers the score";
    for (const auto& [widget, placed] : placedWidgets())
        EXPECT_FALSE(notice.overlaps(placed.box)) << "the notice covers " << widget->object().name();

    play("until tappable PlayerControlManager.NextPose\ntap GUIManager.showPause\ntap GUIManager.ClickToMenu");
    openList();
    play("tap LoadPart.OnClickEdit\nuntil tappable CustomItems.CreateCustom\nwait 1");
    // A new name given to a loaded map makes a third map and leaves the one it came from.
    saveAs("Tower");
    play("until tappable PlayerControlManager.NextPose\nwait 1");
    std::vector<std::string> names;
    for (const SavedMapFile& map : SavedMapFile::list()) names.push_back(map.name);
    EXPECT_THAT(names, testing::UnorderedElementsAre("Castle", "Castle 2", "Tower"));
}

TEST_F(Editor, WhereTheRingShowsADragTurnsItsPlatformEvenWhileDrawing) {
    buyAndEnter();
    Object& platform = drawPlatform();
    const Vec2 middle = platform.position();
    touch(middle);
    play("tap CustomItems.ReActiveDraw\nwait 0.1");
    // On the ring, where it lies over the platform.
    const Vec2 start(1.8f, 0.3f);
    // Swapping the coordinates and negating one turns the offset by a quarter: (1.8, 0.3) becomes
    // (-0.3, 1.8). With drawing on, a drag could also move the platform's corner, hence the checks
    // on its middle and length.
    drag(middle + start, middle + Vec2(-start.y, start.x));
    EXPECT_NEAR(platform.rotation(), 90, 8);
    EXPECT_LT(distance(platform.position(), middle), 0.01f);
    EXPECT_NEAR(platform.get<BoxCollider>().size().x, 7, 0.3f) << "the drag reshaped the platform";
}

TEST_F(Editor, ASavedMapKeepsItsOwnBestScoreAcrossVisitsAndRestartsAndAMapMadeAgainStartsAfresh) {
    play("give isUnlockEditor 1");
    const auto makeAndPlay = [&] {
        openList();
        play("until tappable CustomItems.CreateCustom\nwait 1");
        place(0);
        saveAs("BEST");
        play("until tappable PlayerControlManager.NextPose\nwait 1");
    };
    makeAndPlay();
    playRound();
    const int best = ScoreManager::Instance->totalScore;
    ASSERT_GT(best, 0);
    const std::string shared = share();
    EXPECT_THAT(shared, testing::HasSubstr(fmt::format("My Best Score:{}|", best)));

    restart();
    openList();
    play("tap LoadPart.OnClick\nuntil tappable PlayerControlManager.NextPose\nwait 1");
    EXPECT_EQ(ScoreManager::Instance->bestScore, best);
    EXPECT_TRUE(showsText(formatThousands(best)));
    // The record of a custom map must not end up under the key of any built-in map.
    for (int map = 0; map < countOf(kMapCensus); ++map)
        EXPECT_FALSE(preferences().has(ScoreManager::bestScoreKey(map))) << map;

    play("tap GUIManager.showPause\ntap GUIManager.ClickToMenu\nuntil scene Home");
    openList();
    play("tap LoadPart.DeleteFileScene");
    restart();
    // The new map takes the name of the deleted one, so a record that outlived its map would show
    // up here.
    makeAndPlay();
    EXPECT_EQ(ScoreManager::Instance->bestScore, 0);
}

TEST_F(Editor, LeavingWithChangesThatAreNotSavedAsksWhetherToSaveThem) {
    play("give isUnlockEditor 1");
    const auto edit = [&] {
        openList();
        play("tap LoadPart.OnClickEdit\nuntil tappable CustomItems.CreateCustom\nwait 1");
    };
    const auto askOnLeaving = [&] { play("tap CustomizeGUI.ClickMenu\nuntil tappable CustomizeGUI.stayInEditor"); };

    openList();
    play("until tappable CustomItems.CreateCustom\nwait 1");
    place(9);
    askOnLeaving();
    play("tap CustomizeGUI.stayInEditor\nuntil tappable CustomItems.CreateCustom");
    EXPECT_EQ(pieces(), 1u);
    askOnLeaving();
    play("tap CustomizeGUI.leaveUnsaved\nuntil scene Home");
    EXPECT_TRUE(SavedMapFile::list().empty());

    openList();
    play("until tappable CustomItems.CreateCustom\nwait 1");
    place(0);
    saveAs("KEEP");
    play("until tappable PlayerControlManager.NextPose");
    playRound();
    play("tap GUIManager.ClickToMenu\nuntil scene Home");
    // Nothing to ask about: neither a round on the map nor a look at it changes it.
    edit();
    play("tap CustomizeGUI.ClickMenu\nuntil scene Home");

    edit();
    place(9);
    askOnLeaving();
    play("tap CustomizeGUI.saveAndLeave\nuntil scene Home");
    const std::optional<SavedMapFile> kept = SavedMapFile::find("KEEP");
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->pieces.size(), 2u);
    // Item 9 was placed after the crate, so it comes second: the file keeps the pieces in the
    // order of their placing.
    EXPECT_EQ(kept->pieces[1].source, "editor/items/tnt_crate");
}

TEST_F(Editor, HandlesHideOnTheirOwnScheduleAndStayUpWhileAPlatformTurns) {
    buyAndEnter();
    Object& crate = place(0);
    const auto shows = [](const Object& piece, const char* handle) { return piece.findChild(handle)->activeSelf(); };
    play("wait 1");
    touch(crate.position());
    play("wait 0.4");
    EXPECT_FALSE(shows(crate, "border")) << "a second tap keeps the first one's schedule";

    Object& platform = drawPlatform();
    const Vec2 middle = platform.position();
    touch(middle);
    play("wait 1");
    touch(middle);
    // The second tap came about 1.1 seconds after the first. The ring is gone 0.5 seconds later,
    // so that tap has not started the time over; further down, the ring outlasts a turn by more
    // than 1.2 seconds.
    play("wait 0.4");
    EXPECT_FALSE(shows(platform, "ring")) << "a tap while the ring shows changes nothing";

    platform.setRotation(360 * 100);  // a player who has spun it round and round
    touch(middle);
    // The drag takes 2.5 seconds, longer than the ring would stay up by itself, so the time to
    // hide has to count from its end. The angle starts from 100 full turns and must come out near
    // 90, not near 36,090.
    play(fmt::format("drag {} {} {}", onScreen(middle + Vec2(1.8f, 0.3f)), onScreen(middle + Vec2(-0.3f, 1.8f)), 2.5));
    EXPECT_TRUE(shows(platform, "ring") && shows(platform, "delete"));
    EXPECT_NEAR(platform.rotation(), 90, 8);
    play("wait 1.2");
    EXPECT_TRUE(shows(platform, "ring"));
    play("wait 0.5");
    EXPECT_FALSE(shows(platform, "ring"));
}

TEST_F(Editor, OpensForAVideoAndEveryItemHoldsStillThenPlaysAgainAndAgainWithoutGrowing) {
    play("tap StartManager.clickPlay\ntap CustomLevelMenu.CreateNewLevel\nwait 1");
    EXPECT_EQ(preferences().getInt("isUnlockEditor"), 0);
    for (const std::string outcome : {"skipped", "failed"}) {
        play("adverts " + outcome + "\ntap StartManager.WatchVideoAdsForCustomize\nwait 2");
        EXPECT_EQ(world().sceneName(), "Home");
    }
    play(
        "adverts finished\ntap StartManager.WatchVideoAdsForCustomize\nuntil tappable CustomItems.CreateCustom\nwait "
        "1");
    // One template is not counted, so the items placed run from 0 to two less than the number of
    // templates.
    const std::size_t items =
        content().load("scene_save.yaml").require("templates").as<std::vector<std::string>>().size() - 1;
    // Along the floor, where the figure lands, so that every trap goes off.
    for (std::size_t item = 0; item < items; ++item) place(item).setPosition({4 + 3.5f * item, -27.5f});
    play("wait 3");
    // In the editor the bodies of the pieces must stand still, or the map saved would not be the
    // one laid out.
    for (const Body* body : findComponents<Body>()) {
        EXPECT_FALSE(body->running() && body->object().findInParents<SavedObject>()) << body->object().name();
    }
    saveAs("");
    play("until tappable PlayerControlManager.NextPose\nwait 1");
    EXPECT_EQ(pieces(), items);
    std::size_t objects = 0;
    for (int round = 0; round < 6; ++round) {
        playRound();
        play("tap GUIManager.ClickAgain\nuntil tappable PlayerControlManager.NextPose\nwait 5");
        // The first round fills the traps' pools.
        if (round == 0) objects = world().objectCount();
        // Later rounds may not exceed the count taken after the first, so whatever a round leaves
        // behind shows up here as growth.
        EXPECT_LE(world().objectCount(), objects) << round;
        EXPECT_EQ(pieces(), items);
    }
}

TEST_F(Editor, SevenMapsPageAndBadFilesAreLeftOutAndAlone) {
    play("give isUnlockEditor 1\nwait 0.1");
    const fs::path folder = player.options.dataFolder + "/maps";
    SavedMapFile foreign{.name = "BAD", .scene = "MainCustom", .pieces = {{"editor/platform"}}};
    ASSERT_TRUE(foreign.write());
    // The folder holds a single file at this point, so the first entry is the map just written.
    // Starting from a valid map and swapping one source keeps the file well formed, which leaves
    // the source as the one reason to reject it.
    const fs::path file = *fs::directory_iterator(folder);
    // The reading stream is a temporary and closes at the end of this statement, before the same
    // file is opened for writing.
    std::string text(std::istreambuf_iterator<char>(std::ifstream(file).rdbuf()), {});
    std::ofstream(file) << text.replace(text.find("editor/platform"), 15, "scenes/Home");
    for (int i = 0; i < 7; ++i) {
        SavedMapFile map{.name = SavedMapFile::freeName("MAP"), .scene = "MainCustom"};
        ASSERT_TRUE(map.write());
    }

    const fs::path cut = folder / ("cut" + file.extension().string());
    std::ofstream(cut) << R"({"format": )";

    openList();
    // Seven maps at three to a page make three pages. Deleting the only one on the last page
    // leaves six, and the list falls back to page 2 of 2.
    play(
        "until text 1/3\ntap CustomLevelMenu.Next\nuntil text 2/3\ntap CustomLevelMenu.Next\nuntil text 3/3\n"
        "tap LoadPart.DeleteFileScene\nuntil text 2/2\ntap CustomLevelMenu.Back\nuntil text 1/2");
    EXPECT_EQ(SavedMapFile::list().size(), 6u);
    // A file that cannot be read is left out of the list but must stay on disk.
    EXPECT_TRUE(fs::exists(cut));
}

TEST_F(Editor, TheDevelopmentToolsSaveRestoreRenameZoomAndBlast) {
    // The settings are options of the player, so they are set before a restart that starts the
    // game with them.
    player.options.settings = {"editor_tools=true"};
    restart();
    play("give isUnlockEditor 1\ntap StartManager.clickPlay\ntap CustomLevelMenu.CreateNewLevel");
    play("until tappable CustomItems.CreateCustom\nwait 1");
    const Vec2 saved(-5, 1.5f);
    drag(place(0).position(), saved);
    play("tap field\ntype TOOLS\nwait 0.1\ntap Save Game\nwait 0.1");
    ASSERT_EQ(SavedMapFile::list().size(), 1u);
    EXPECT_EQ(SavedMapFile::list()[0].name, "TOOLS");
    drag(saved, saved + Vec2(3, 0));
    play("tap Load Game\nwait 0.1");
    ASSERT_EQ(pieces(), 1u);
    EXPECT_LT(distance(findComponent<SavedObject>()->object().position(), saved), 0.3f);

    const float size = Camera::main()->size;
    input().turnWheel(3, Vec2(screen().size()) / 2.0f);
    play("wait 0.5");
    EXPECT_LT(Camera::main()->size, size * 0.9f);
    // Two fingers that close zoom out again.
    const float zoomed = Camera::main()->size;
    const Vec2 middle = Vec2(screen().size()) / 2.0f;
    input().touchDown(1, middle - Vec2(300, 0));
    input().touchDown(2, middle + Vec2(300, 0));
    for (int step = 1; step <= 10; ++step) {
        play("wait 0.02");
        // The fingers start 600 pixels apart and each moves in by 20 a step, which ends at 200, a
        // third of the gap. The wait in each step lets the game see the movement as it goes on.
        input().touchMove(1, middle - Vec2(300 - 20 * step, 0));
        input().touchMove(2, middle + Vec2(300 - 20 * step, 0));
    }
    input().touchUp(1, middle - Vec2(100, 0));
    input().touchUp(2, middle + Vec2(100, 0));
    play("wait 0.5");
    EXPECT_GT(Camera::main()->size, zoomed * 1.5f);

    saveAs("");
    play("until tappable PlayerControlManager.NextPose\nwait 3");
    const Body& crate = *findComponent<SavedObject>()->object().findInChildren<Body>();
    const Vec2 resting = crate.object().position();
    // The touch puts the pointer 1 unit to the right of the resting crate, and the space key then
    // sets off the blast there.
    touch(resting + Vec2(1, 0));
    input().type(" ");
    play("wait 0.5");
    EXPECT_GT(distance(crate.object().position(), resting), 0.5f);

    play("tap Menu\nuntil scene Home");
    EXPECT_FALSE(BadLogic::isPlayCustomize);
}

TEST_F(Editor, DraggingTheBackgroundMovesTheView) {
    buyAndEnter();
    const Vec2 before = Camera::main()->object().position();
    // The view moves against the finger: a drag of 4 units to the left brings the camera 4 to the
    // right.
    drag({8, 4}, {4, 4});
    EXPECT_NEAR(Camera::main()->object().position().x, before.x + 4, 0.5f);
}

TEST_F(Editor, ANewPieceLandsClearOfEveryOtherOfThePanelsAndOfTheLaunchOrNotAtAll) {
    buyAndEnter();
    // Crates, barrels, pins and balls, small enough to fit with their handles.
    for (int item = 0; item < 30; ++item) play(fmt::format("tap CustomItems.CreateCustom({})", item % 4));
    play("until text No room for it here\nwait 2");
    std::vector<Bounds> boxes;
    for (const SavedObject* piece : findComponents<SavedObject>()) {
        const Bounds box = piece->object().get<BoxCollider>().bounds();
        const Vec2 low = Camera::main()->worldToScreen(box.min) / Vec2(screen().size());
        const Vec2 high = Camera::main()->worldToScreen(box.max) / Vec2(screen().size());
        // In fractions from the bottom left, the free part of the screen ends at 0.84 on the right
        // and lies between 0.219 and 0.86 in height; the panels take the rest.
        EXPECT_TRUE(low.x >= 0 && high.x < 0.84f && low.y > 0.219f && high.y < 0.86f)
            << "under a panel: " << low.x << " " << low.y << " " << high.x << " " << high.y;
        EXPECT_FALSE(box.overlaps({{-1.5f, -0.5f}, {5.3f, 6.5f}})) << "on the launch";
        for (const Bounds& other : boxes) EXPECT_FALSE(box.overlaps(other)) << "on another piece";
        boxes.push_back(box);
    }
    // Without a minimum, an editor that placed nothing would pass all the checks in the loop.
    EXPECT_GE(boxes.size(), 4u);
}

TEST_F(Editor, AMapStopsTakingPiecesAtItsLimitAndSaysSo) {
    const int limit = SavedMapFile::limits().pieces;
    SavedMapFile map{.name = "FULL", .scene = "MainCustom"};
    // The pieces stand in rows of 20, 2 units apart both ways, so the one with i = 21 is at (12,
    // 7). One place is left free so that the last piece goes in by touch and the next is refused.
    for (int i = 0; i < limit - 1; ++i)
        map.pieces.push_back({"editor/items/crate", {10.0f + i % 20 * 2, 5.0f + i / 20 * 2}});
    ASSERT_TRUE(map.write());
    play("give isUnlockEditor 1");
    openList();
    play("tap LoadPart.OnClickEdit\nuntil tappable CustomItems.CreateCustom\nwait 1");
    place(0);
    EXPECT_EQ(pieces(), limit);
    play("tap CustomItems.CreateCustom(1)\nuntil text holds as many pieces as it can");
    EXPECT_EQ(pieces(), limit);
}

TEST_F(Editor, AMapWithTheWildestNumbersThatAFileMayHoldOpensPlaysEndsAndSavesAgain) {
    const SavedMapFile::Limits& limits = SavedMapFile::limits();
    const auto templates = content().load("scene_save.yaml").require("templates").as<std::vector<std::string>>();
    const Bounds& area = limits.area;
    const float scales[] = {0, 1e-30f, -limits.largestScale, limits.largestScale};
    const Vec2 places[] = {area.min, area.max, {area.min.x, area.max.y}, {12, 0}, {12, 0.001f}};
    SavedMapFile map{.name = "WILD", .scene = "MainCustom", .statistics = {{.loads = limits.loads}}};
    // The lists differ in length, so stepping through them together mixes the extremes: piece 0
    // has scale 0 at the area's lowest corner, and piece 5 has scale 1e-30 at the same corner.
    for (int i = 0; i < limits.pieces; ++i) {
        const float scale = scales[i % std::size(scales)];
        map.pieces.push_back({templates[i % templates.size()],
                              places[i % std::size(places)],
                              i % 2 ? 360.0f : -1.0f,
                              {scale, 1},
                              {{"DrawRectangle.colliderSize", {limits.largestField, scale}}}});
    }
    ASSERT_TRUE(map.write());
    play("give isUnlockEditor 1");
    openList();
    play("tap LoadPart.OnClickEdit\nuntil tappable CustomItems.CreateCustom\nwait 1");
    saveAs("");
    play("until tappable PlayerControlManager.NextPose\nwait 1\nhold PlayerControlManager.OnStartPress 0.9");
    play("until tappable GUIManager.ClickAgain");
    // The count of loads was written at its limit, and opening and saving the map once more has to
    // leave it there.
    EXPECT_EQ(SavedMapFile::find("WILD")->statistics->loads, limits.loads) << "saved again";
}

TEST_F(Editor, AFailedSaveIsToldAndKeepsThePieces) {
    buyAndEnter();
    place(0);
    const fs::path folder = player.options.dataFolder + "/maps";
    fs::remove_all(folder);
    // A plain file in the place of the folder makes the writing of a map fail.
    std::ofstream(folder) << "in the way";
    saveAs("");
    play("until text could not be saved\nuntil tappable CustomizeGUI.ShowPlayPanel");
    EXPECT_EQ(pieces(), 1u);
    EXPECT_FALSE(BadLogic::isPlayCustomize);
}

}  // namespace

}  // namespace crumple
