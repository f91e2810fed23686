/*
 * Plays online matches between the whole game and a bare second client, the rival, over a server
 * that runs inside the test. The fixture brings the game to the lobby, and its helpers take both
 * sides through room, readiness, figures, flight, rest and result. That order matters, as the
 * steps act on properties, spawned objects or calls that the other side has sent, and exchange is
 * what carries them across. Settlement is read from saved preferences, where the coins and the
 * match's total end up, and the tests vary who leaves, who leads or what fails along the way.
 */
#include "engine/content/content.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/economy/coin_wallet.h"
#include "game/pvp/match_controller.h"
#include "game/pvp/match_ragdoll.h"
#include "game/pvp/match_state.h"
#include "game/pvp/name_tag.h"
#include "game/pvp/online_menu.h"
#include "game/shared/character.h"
#include "game/shared/launch_marker.h"
#include "protocol/snapshot.h"
#include "server/game_server.h"
#include "services/multiplayer/multiplayer.h"
#include "services/multiplayer/network_view.h"
#include "support/aim_check.h"
#include "support/game_test.h"
#include "support/layout_check.h"

namespace crumple {
namespace {

using namespace message;
using namespace property;

constexpr int kMostCoins = std::numeric_limits<int>::max();

struct WithServer {
    // Held in an optional so that a test can take the server down with reset and put up another
    // with emplace.
    std::optional<GameServer> server{std::in_place,
                                     ServerOptions{.redeem = RedeemOffer{"CRASH", 500}, .messagesPerSecond = 100'000}};
    // A copy, so it can still be read once the server is gone.
    ServerAddress address = server->address();
};

/// The game in the lobby with 1,000 coins, and a bare client of the same name to play the other side.
class Online : protected WithServer, public GameTest {
protected:
    // WithServer is the first base, so the server exists before GameTest's settings are made from
    // its ports.
    explicit Online(Vec2 screen = {1280, 720}, std::string_view language = "English")
        : GameTest(
              {.settings = {"server.host=127.0.0.1", fmt::format("server.port={}", address.port),
                            fmt::format("server.http_port={}", address.httpPort), fmt::format("language={}", language)},
               .width = static_cast<int>(screen.x),
               .height = static_cast<int>(screen.y)}) {}

    void SetUp() override {
        play(fmt::format("give _fistho 1\ngive COIN 1000\ngive PlayerName {}\ntap CheckAppUpdate.ClickPVP", nickname));
        rival.setNickname(nickname);
        rival.connect();
        logIn();
    }

    /// Of both players.
    std::string nickname = "Ann";

    void logIn() { play("tap LobbyMainPanel.OnLoginButtonClicked\nuntil tappable LobbyMainPanel.SetActivePanel"); }

    /// Lets each side hear what the other has sent, and answer.
    void exchange() {
        // Messages go by way of the server, and an answer must come back the same way, so several
        // passes are made. The rival has no frame loop and needs its update called for it.
        for (int i = 0; i < 4; ++i) {
            rival.send(Echo{});
            rival.update();
            multiplayer().send(Echo{});
            player.runFrame();
        }
    }

    void publish(const char* key, Property value) {
        rival.setProperty(key, std::move(value));
        exchange();
    }

    void createRoom() {
        play("tap LobbyMainPanel.SetActivePanel\ntap LobbyMainPanel.OnCreateRoomButtonClicked\nwait 0.5");
        exchange();
    }

    void joinRivalsRoom() {
        exchange();
        // Made and marked ready before the game opens the room list, where its entry must already
        // stand to be tapped.
        rival.createRoom("den", kPlayersInMatch);
        publish(kReady, true);
        play("tap LobbyMainPanel.OnRoomListButtonClicked\ntap RoomListEntry.OnJoinButtonClicked\nwait 0.5");
        exchange();
    }

    void hostMatch() {
        createRoom();
        // Holds for the nickname Ann alone; OnlineLayout plays under another name and so goes
        // through these steps itself.
        rival.joinRoom("Ann'S ROOM");
        exchange();
        publish(kReady, true);
        play("tap PlayerListEntry.OnReadyButtonClicked\ntap LobbyMainPanel.OnStartGameButtonClicked");
        play("until scene PvPMain");
        bringRivalsFigure();
    }

    // Here the rival made the room, so it is actor 1 and does the creator's part: it calls for the
    // scene, spawns the map as object 2 and names the variant. Its own figure is then objectId(1,
    // 1), which later tests rely on.
    void joinMatch(const std::string& map = "maps/online/rockslide", int variant = 1) {
        joinRivalsRoom();
        rival.send(LoadScene{kMatchScene});
        rival.send(Spawn{objectId(1, 2), map, {}, true});
        publish(kMap, variant);
        bringRivalsFigure();
    }

    void bringRivalsFigure() {
        exchange();
        rival.send(Spawn{objectId(rival.localPlayer().actor, 1), "online/sprinter", {{-6, 7}}});
        publish(kLoaded, true);
    }

    void fly(float charge = 0.9f) {
        // The default 0.9 becomes a hold of 0.81, and 0 a release at once. The flight counts as
        // over when the game publishes kEnded for its own player, and the exchange then tells the
        // rival.
        play(fmt::format("hold PlayerControlManagerPVP.OnStartPress {}", 0.9f * charge));
        runUntil([] { return multiplayer().localPlayer().is(kEnded); });
        exchange();
    }

    void callOwnFigure(const char* name) {
        rival.send(RemoteCall{own().object().get<NetworkView>().id(), name});
        exchange();
    }

    void rivalRests() {
        // The property goes ahead of the calls, since a call that comes while the rival is still
        // moving must not finish the game. The second call must add nothing to the total.
        publish(kEnded, true);
        callOwnFigure("FinishLocalGame");
        callOwnFigure("FinishLocalGame");
    }

    void rivalLeaves() {
        rival.leaveRoom();
        exchange();
    }

    void returnToLobby(const std::string& button) {
        play("tap " + button + "\nuntil scene PvP");
        // The rival reconnects too, which frees it from the old room and match before the next
        // one.
        rival.disconnect();
        rival.connect();
        logIn();
    }

    int settledCoins() {
        play("until text COINS !!!\nwait 3");
        // The saved value, not the running CoinManager::coin, so coins that are shown but not kept
        // would be noticed.
        return preferences().getInt("COIN");
    }

    // The figure that this game launches. PlayerMovementPVP::Instance is the other one in these
    // tests, the rival's.
    static PlayerMovementPVP& own() { return *PlayerControlManagerPVP::Instance->playerMovement; }
    static int total() { return preferences().getInt(matchKey::kTotalScore); }
    static int sumOfLines() {
        int sum = 0;
        // All four lines must have been published, which holds once the figure has come to rest.
        for (const char* line : {kDamageScore, kAirScore, kFlipScore, kBoneScore})
            sum += multiplayer().localPlayer().get<int>(line).value();
        return sum;
    }

    /// The master aims over the other figure, whose name tag must not hide any of the aim.
    void expectTheMarkerClearOfTheOtherTag() {
        hostMatch();
        play("until tappable PlayerControlManagerPVP.OnStartPress");
        const Vec2 opponent = Canvas::fromWorld(PlayerMovementPVP::Instance->object().position());
        const auto tags = findComponents<Zorvane::PlayerUIName>();
        ASSERT_EQ(tags.size(), 2u);
        // Tags and figure are compared by x on the canvas, as nothing else here tells whose tag is
        // whose.
        const auto nearer = [&](const auto* a, const auto* b) {
            return std::abs(a->object().position().x - opponent.x) < std::abs(b->object().position().x - opponent.x);
        };
        expectTheAimClearOf(player, std::ranges::min(tags, nearer)->object().get<Rect>());
    }

    // A member, so it is destroyed before the bases are, and the server outlasts it.
    RoomClient rival{{[this] { return address; }, true}};
};

/// The same on the widest of the screens that the layout knows.
class OnAWideScreen : public Online {
protected:
    OnAWideScreen() : Online({2340, 1080}) {}
};

TEST_F(Online, TheHigherTotalWinsAndTheCreatorWinsATie) {
    struct Case {
        bool hosts;
        int rivalsLead, before, after;
    };
    // A win doubles the coins and a loss halves them, the odd coin staying: 1001 becomes 2002 or
    // 501. A tie goes to whoever made the room, and a doubling past the int range stops at
    // kMostCoins.
    for (const Case c : {Case{true, 0, 1001, 2002},
                         {false, 0, 1001, 501},
                         {true, 1, 1000, 500},
                         {false, -1, kMostCoins - 5, kMostCoins}}) {
        SCOPED_TRACE(c.after);
        preferences().setInt("COIN", c.before);
        c.hosts ? hostMatch() : joinMatch();
        // Sent before either figure has rested, and so to be ignored: the total must still be 0
        // after the flight.
        callOwnFigure("FinishLocalGame");
        fly();
        EXPECT_EQ(total(), 0) << "it finished before both had come to rest";
        rivalRests();
        rivalRests();
        EXPECT_EQ(total(), sumOfLines());

        // The result is called for before the rival's total is known; the match must wait for that
        // total.
        callOwnFigure("FinishResult");
        play("wait 5");
        EXPECT_EQ(CoinManager::coin, c.before) << "it settled without the other total";
        EXPECT_FALSE(findTappable("GUIManagerPVP.ClickLobby")) << "the match could be left before it settled";
        publish(kTotalScore, total() + c.rivalsLead);
        EXPECT_EQ(settledCoins(), c.after);

        // The match is settled by now, so leaving must neither pay nor charge a second time.
        rivalLeaves();
        EXPECT_EQ(settledCoins(), c.after);
        returnToLobby("GUIManagerPVP.ClickLobby");
    }
}

TEST_F(Online, TwoRestsInTheSameInstantCountOnce) {
    hostMatch();
    // Not done through fly, whose closing exchange would let the rival hear of this rest before
    // reporting its own.
    play("hold PlayerControlManagerPVP.OnStartPress 0.8");
    // Each side reports its rest before it has heard of the other's.
    runUntil([] { return multiplayer().localPlayer().is(kEnded); });
    rival.setProperty(kEnded, true);
    callOwnFigure("FinishLocalGame");
    callOwnFigure("FinishLocalGame");
    EXPECT_EQ(total(), sumOfLines());
    publish(kTotalScore, total() - 1);
    callOwnFigure("FinishResult");
    EXPECT_EQ(settledCoins(), 2000);
}

TEST_F(Online, AMatchClosesWheneverTheOpponentLeaves) {
    // In the order of play, since the test compares moments with <=.
    enum Moment { beforeMakingTheMap, beforeTheLaunch, afterTheRest, afterTheFinish };
    for (const Moment moment : {beforeMakingTheMap, beforeTheLaunch, afterTheRest, afterTheFinish}) {
        SCOPED_TRACE(moment);
        preferences().setInt("COIN", 1000);
        if (moment == beforeMakingTheMap) {
            // The rival calls for the scene but sends neither a map nor a figure, so the game must
            // get by without both.
            joinRivalsRoom();
            rival.send(LoadScene{kMatchScene});
            exchange();
        } else {
            joinMatch();
        }
        if (moment <= beforeTheLaunch) rivalLeaves();
        fly();
        if (moment == afterTheFinish) rivalRests();
        rivalLeaves();

        const int coins = settledCoins();
        EXPECT_EQ(PelminConfig::WHO_WIN, PelminConfig::kBroken);
        EXPECT_GT(total(), 0);
        // Unless both figures had rested, the opponent's leaving halves the total, rounded down.
        EXPECT_EQ(total(), moment == afterTheFinish ? sumOfLines() : sumOfLines() / 2);
        // A broken-off match keeps the stake and adds a coin for each full 405 points: a total of
        // 8,100 brings 20.
        EXPECT_EQ(coins, 1000 + total() / 405);
        returnToLobby("GUIManagerPVP.ClickLobby");
    }
}

TEST_F(Online, LeavingBeforeTheResultCostsHalfByAnyRoadUnlessTheOpponentHasGone) {
    constexpr const char* kTold = "You left a match before its end";
    preferences().setInt("COIN", 1000);
    joinMatch();
    fly();
    returnToLobby("PlayerControlManagerPVP.BackToLobby");
    EXPECT_EQ(preferences().getInt("COIN"), 500);
    EXPECT_TRUE(showsText(kTold));

    // Gives the notice time to go, as the check below must find it absent.
    play("wait 7");
    preferences().setInt("COIN", 1000);
    joinMatch();
    rivalLeaves();
    returnToLobby("PlayerControlManagerPVP.BackToLobby");
    EXPECT_EQ(preferences().getInt("COIN"), 1000) << "the player who stayed paid for leaving";
    EXPECT_FALSE(showsText(kTold));

    joinMatch();
    fly();
    // Closing the game in mid-match counts as leaving. The second restart shows that the charge is
    // taken once.
    restart();
    play("until scene Home");
    EXPECT_EQ(preferences().getInt("COIN"), 500) << "closing the game left the stake behind";
    EXPECT_TRUE(showsText(kTold));
    restart();
    play("until scene Home");
    EXPECT_EQ(preferences().getInt("COIN"), 500) << "the departure was charged twice";
}

TEST_F(Online, StartsOnlyWithTwoReadyPlayers) {
    EXPECT_TRUE(showsText("Name: Ann")) << "the player is not told who they play as";
    createRoom();
    EXPECT_TRUE(showsText("Ann'S ROOM")) << "the room does not say which room it is";
    play("tap PlayerListEntry.OnReadyButtonClicked\nuntil text ::::: Waiting for an opponent... :::::");
    EXPECT_FALSE(multiplayer().localPlayer().is(kReady));

    rival.joinRoom("Ann'S ROOM");
    exchange();
    // The news takes the place of the refusal, which is still showing.
    play("tap PlayerListEntry.OnReadyButtonClicked\nuntil text ::::: Waiting for your opponent to be ready... :::::");
    play("wait 0.5");
    EXPECT_FALSE(findTappable("LobbyMainPanel.OnStartGameButtonClicked"));
    publish(kReady, true);
    play("until tappable LobbyMainPanel.OnStartGameButtonClicked");
    EXPECT_FALSE(showsText("Waiting for your opponent")) << "the news outlived its truth";

    rivalLeaves();
    // Sets the start property by hand with nobody else in the room: it must neither start the
    // match nor take away the way out.
    multiplayer().setProperty(kStart, true);
    play("wait 1");
    EXPECT_FALSE(findTappable("LobbyMainPanel.OnStartGameButtonClicked"));
    EXPECT_TRUE(findTappable("LobbyMainPanel.OnLeaveGameButtonClicked"));
    EXPECT_EQ(world().sceneName(), kLobbyScene);
}

TEST_F(Online, ALostConnectionSaysSoThoughTheToastStillShowsOtherNews) {
    createRoom();
    play("tap PlayerListEntry.OnReadyButtonClicked\nuntil text ::::: Waiting for an opponent... :::::");
    server.reset();
    multiplayer().send(Echo{});
    play("until text ::::: No Internet Connection :::::\nuntil tappable LobbyMainPanel.OnLoginButtonClicked");
}

TEST_F(Online, TheLobbyRecoversFromEveryFailure) {
    exchange();
    // Takes the very name that the game gives its own room, so creating one fails until the rival
    // leaves.
    rival.createRoom("Ann'S ROOM", kPlayersInMatch);
    exchange();
    createRoom();
    EXPECT_FALSE(multiplayer().inRoom());
    rivalLeaves();
    createRoom();
    EXPECT_TRUE(multiplayer().inRoom());
    play("tap GUIPvPManager.RefeshBtn\nuntil scene Refresh\nuntil scene PvP");
    EXPECT_FALSE(multiplayer().inRoom());

    joinRivalsRoom();
    // The rival announces a start and then goes, and the game must still be able to leave the
    // room.
    publish(kStart, true);
    rivalLeaves();
    play("tap LobbyMainPanel.OnLeaveGameButtonClicked");

    hostMatch();
    server.reset();
    multiplayer().send(Echo{});
    // The lobby that the lost match leads to says why, and so does a login that fails there.
    play(
        "until scene PvP\nuntil tappable LobbyMainPanel.OnLoginButtonClicked\nuntil text ::::: No Internet Connection "
        ":::::");
    // Lets the first notice fade, or the next wait would be met by it and not by the failed login.
    play("wait 4");
    EXPECT_FALSE(showsText("No Internet Connection"));
    play("tap LobbyMainPanel.OnLoginButtonClicked\nuntil text ::::: No Internet Connection :::::");
    play("until tappable LobbyMainPanel.OnLoginButtonClicked");
    // On the old address, as the game still has those ports in its settings.
    server.emplace(ServerOptions{.address = address});
    logIn();
}

TEST_F(Online, AppliesALateSkinAndChargesForTheBackground) {
    hostMatch();
    Object& hips = *PlayerMovementPVP::Instance->object().findChild("hips");
    const Picture before = hips.get<Sprite>().image;
    // Sent when the figures already stand, so the rival's must change its picture in place and the
    // game's own must keep its.
    publish(kSkin, characterCount() - 1);
    EXPECT_NE(hips.get<Sprite>().image, before);
    EXPECT_EQ(own().object().findChild("hips")->get<Sprite>().image, before);
    // characterCount() is one past the last index, so the choice must fall back to character 0.
    publish(kSkin, characterCount());
    EXPECT_EQ(hips.get<Sprite>().image, before) << "a character that only the other game has shows as the first";

    // Half of the 1000 coins goes as soon as the game is put in the background during a match.
    play("background");
    EXPECT_EQ(preferences().getInt("COIN"), 500);
    play("tap PlayerControlManagerPVP.BackToLobby\nuntil scene PvP");
    exchange();
    EXPECT_EQ(rival.players().size(), 1u);
}

TEST_F(Online, TheMenuPicksACharacterRedeemsACodeAndLeavesTheRoomForHome) {
    play(
        fmt::format("tap GUIPvPManager.delayShow\ntap CharacterManagerPVP.ChangeCharacter {0}\n"
                    "until pref GetCharacterNumber {0}",
                    characterCount() - 1));
    play("tap GUIPvPManager.PlaySoundOff\ntap GUIPvPManager.PlaySoundOn 1\nwait 0.5");
    // In lower case against the offer's CRASH, as case must not matter; its 500 coins on top of
    // 1000 show as 1,500.
    findComponent<GUIPvPManager>()->object().findInChildren<InputField>()->setText("crash");
    play("tap GUIPvPManager.ConfirmRedeemBtn\ntap GUIPvPManager.PlaySoundOff\nuntil text 1,500");

    createRoom();
    play("tap GUIPvPManager.BackHomeScene\nuntil scene Home");
    EXPECT_FALSE(multiplayer().inRoom());
}

TEST_F(Online, TheEndPanelPaysItsVideoAndLeadsHome) {
    // Neither outcome earns the reward. Each turn sets adverts back to finished at the end, which
    // the paying case below depends on.
    for (const std::string outcome : {"skipped", "failed"}) {
        hostMatch();
        rivalLeaves();
        fly(0);
        const int settled = settledCoins();
        play("adverts " + outcome + "\ntap GUIManagerPVP.ClickDoubleCoin\nwait 6\nadverts finished");
        EXPECT_EQ(CoinManager::coin, settled);
        returnToLobby("GUIManagerPVP.ClickLobby");
    }
    hostMatch();
    rivalLeaves();
    fly(0);
    const int settled = settledCoins();
    EXPECT_THAT(whyNotTappable("PlayerControlManagerPVP.BackToLobby"), testing::HasSubstr("no usable widget"))
        << "the way out of play still shows under the end panel";
    play("tap GUIManagerPVP.ClickDoubleCoin\nwait 6");
    EXPECT_THAT(CoinManager::coin - settled, testing::AllOf(testing::Ge(100), testing::Le(199)));
    play("tap GUIManagerPVP.ClickToMenu_Quit\nwait 2");
    EXPECT_EQ(world().sceneName(), "Home");
}

TEST_F(Online, TheOtherNameTagKeepsClearOfTheLaunchMarker) {
    expectTheMarkerClearOfTheOtherTag();
}

TEST_F(OnAWideScreen, TheOtherNameTagKeepsClearOfTheLaunchMarker) {
    expectTheMarkerClearOfTheOtherTag();
}

/// The end of a match dims all but its own title, tallies, coins and buttons: a light figure that shows beside them, in
/// the open or near an edge, must show no brighter than the dim lets it.
TEST_F(OnAWideScreen, TheEndPanelDimsTheFiguresWhereverTheyLie) {
    hostMatch();
    fly(0);
    rivalRests();
    callOwnFigure("FinishResult");
    publish(kTotalScore, total() + 1);
    play("until tappable GUIManagerPVP.ClickLobby\nwait 3");

    std::vector<Bounds> panel;
    for (Rect* rect : findByName("end")->findAllInChildren<Rect>()) {
        // The scrim is the dim itself and would, if counted, take the whole picture out of the
        // check.
        if (rect->object().name() == "scrim" || !(rect->object().find<Image>() || rect->object().find<Text>()))
            continue;
        const Bounds box = rect->placedBounds();
        // With room for the lips below the cards and buttons, and for the edges' softening.
        panel.push_back({Canvas::toScreen(box.min) - Vec2(4, 16), Canvas::toScreen(box.max) + Vec2(4)});
    }
    Object& figure = own().object();
    for (Sprite* sprite : figure.findAllInChildren<Sprite>()) sprite->color = Color{1, 1, 1};
    // Ink under the dim's 55 % is no brighter than this on a white figure.
    constexpr int kDimmedWhite = 140;
    for (const Vec2 spot : {Vec2(-560, -150), Vec2(600, -200), Vec2(-630, 280), Vec2(0, -285)}) {
        SCOPED_TRACE(fmt::format("the figure at {}, {} on the canvas", spot.x, spot.y));
        figure.setPosition(Canvas::toWorld(spot));
        const Bitmap shot = screen().capture();
        const float height = screen().size().y;
        int bright = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                // Rows of the capture run from the top, screen y from the bottom: with a height of
                // 1080, row 0 becomes y 1079.5, the pixel's centre.
                const Vec2 pixel(static_cast<float>(x) + 0.5f, height - static_cast<float>(y) - 0.5f);
                if (std::ranges::any_of(panel, [&](const Bounds& box) { return box.contains(pixel); })) continue;
                const std::uint8_t* rgb = shot.at(x, y);
                bright += std::max({rgb[0], rgb[1], rgb[2]}) > kDimmedWhite;
            }
        }
        EXPECT_EQ(bright, 0) << "pixels show undimmed beside the end panel";
    }
}

/// The online screens in the layout sweep: no widget cut by the screen's edge or covered, no text clipped.
class OnlineLayout : public Online, public testing::WithParamInterface<Sweep> {
protected:
    // A long name, as a guest's, needs all of the room that its tag has.
    OnlineLayout() : Online({GetParam().width, GetParam().height}, GetParam().language) { nickname = "Guest2235"; }

    void expectFits(const std::string& screen) {
        play("wait 1");
        // No faults come back as an empty text. A failed check does not stop the test, so the
        // picture is still taken.
        EXPECT_EQ(layoutFaults(play("layout"), GetParam()), "") << "on " << screen;
        play(sweepShot(GetParam(), screen));
    }
};

TEST_P(OnlineLayout, TheLobbyTheMenuAndAMatchsEnd) {
    expectFits("lobby");
    play("tap GUIPvPManager.delayShow");
    expectFits("online menu");
    play("tap GUIPvPManager.PlaySoundOff");
    createRoom();
    expectFits("lobby, in a room");
    rival.joinRoom(nickname + "'S ROOM");
    exchange();
    publish(kReady, true);
    play("tap PlayerListEntry.OnReadyButtonClicked\ntap LobbyMainPanel.OnStartGameButtonClicked\nuntil scene PvPMain");
    bringRivalsFigure();
    play("until tappable PlayerControlManagerPVP.OnStartPress");
    expectFits("match, before the launch");
    // A short launch keeps the figure in sight under the end panel.
    fly(0);
    rivalRests();
    callOwnFigure("FinishResult");
    publish(kTotalScore, total() + 1);
    play("until tappable GUIManagerPVP.ClickLobby\nwait 3");
    expectFits("match's end");
}

INSTANTIATE_TEST_SUITE_P(Screens, OnlineLayout, testing::ValuesIn(sweeps()), sweepName);

TEST_F(Online, TheOtherFigureFollowsItsSnapshotsWholeAndSmoothly) {
    joinMatch();
    const Ref<PlayerMovementPVP> mirror = PlayerMovementPVP::Instance;
    // The rival has no flight of its own: it returns the snapshots of the game's figure under its
    // own figure's id, so the mirror must retrace that flight.
    rival.snapshotReceived.connect([this](Snapshot snapshot) {
        snapshot.object = objectId(1, 1);
        rival.send(snapshot);
    });
    std::vector<Vec2> joints;
    for (const auto& part : mirror->rg2dchils) joints.push_back(part->object().localPosition());

    play("hold PlayerControlManagerPVP.OnStartPress 0.8");
    rival.send(RemoteCall{objectId(1, 1), "SetKineMatic"});
    // Gives the mirror time to get from its spawn point to the path it retraces, or that move
    // would count as the longest step.
    for (int frame = 0; frame < 20; ++frame) exchange();
    float widestGap = 0;
    float longestStep = 0;
    Vec2 last = mirror->object().position();
    runUntil([&] {
        // The rival is served by hand, as exchange would run frames of its own inside this wait.
        rival.send(Echo{});
        rival.update();
        for (std::size_t i = 0; i < joints.size(); ++i)
            widestGap = std::max(widestGap, distance(mirror->rg2dchils[i]->object().localPosition(), joints[i]));
        const Vec2 now = mirror->object().position();
        longestStep = std::max(longestStep, distance(std::exchange(last, now), now));
        return multiplayer().localPlayer().is(kEnded);
    });
    EXPECT_LT(widestGap, 0.5f);
    EXPECT_LT(longestStep, 1);
    EXPECT_LT(distance(last, own().object().position()), 0.1f);
    EXPECT_LT(mirror->countTimeBone, own().countTimeBone * 3) << "being put in its place must not count as hits";
    EXPECT_EQ(gameTime().scale(), 1);
}

TEST_F(Online, TheOtherFigureLeapsFarOnlyAfterAPause) {
    joinMatch();
    const std::vector<Body*> bodies = PlayerMovementPVP::Instance->object().findAllInChildren<Body>(Search::everything);
    Snapshot snapshot{.object = objectId(1, 1), .bodyCount = static_cast<int>(bodies.size())};
    // Starts from the poses the figure has, body by body in the order of the search; later only
    // body 0 is moved.
    for (int i = 0; i < snapshot.bodyCount; ++i)
        snapshot.bodies[i].pose = {bodies[i]->object().localPosition(), bodies[i]->object().localRotation()};
    const Vec2 start = snapshot.bodies[0].pose.position;

    // Two states at one place, after a pause, and how far the figure has gone once they have been played back.
    const auto leapAfter = [&](float pause, float leap) {
        play(fmt::format("wait {}", pause));
        snapshot.bodies[0].pose.position = start + Vec2(leap, 0);
        for (int i = 0; i < 2; ++i) {
            snapshot.sentAt = gameTime().now(Pace::real);
            rival.send(snapshot);
            exchange();
        }
        play("wait 0.3");
        return bodies[0]->object().localPosition().x - start.x;
    };
    // The calls build on one another. From 0, 9001 is too far and is dropped, and 9000 is taken.
    // From 9000, -1 is 9001 away and is dropped too, until a pause of 0.3 lets it through.
    EXPECT_NEAR(leapAfter(0, 0), 0, 0.01f);
    EXPECT_NEAR(leapAfter(0, 9001), 0, 0.01f) << "a leap so soon is dropped";
    EXPECT_NEAR(leapAfter(0, 9000), 9000, 0.01f) << "a step of just the limit is no leap";
    EXPECT_NEAR(leapAfter(0, -1), 9000, 0.01f);
    EXPECT_NEAR(leapAfter(0.3f, -1), -1, 0.01f) << "after a pause a leap is taken";
}

TEST_F(Online, EveryMapEndsAFlightInsideItAndScores) {
    for (const Value& map : content().load("multiplayer.yaml")["roomObjects"].items()) {
        for (const int variant : {0, 1}) {
            SCOPED_TRACE(fmt::format("{}, variant {}", map.text(), variant));
            joinMatch(map.text(), variant);
            fly();
            // The rival never rests here, so no match total is made; the player's own score is
            // read instead.
            EXPECT_GT(multiplayer().localPlayer().score(), 10'000);
            EXPECT_GT(own().object().position().y, findByName("floor")->position().y);
            returnToLobby("PlayerControlManagerPVP.BackToLobby");
        }
    }
}

}  // namespace

}  // namespace crumple
