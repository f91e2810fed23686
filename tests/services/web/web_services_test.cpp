/*
 * Runs a real embedded server and a web client in one process and checks answers, failures,
 * takeover and leaderboards. Requests are answered through callbacks or resumed routines, and
 * nothing arrives until the test calls the client's update(). The fixture's client looks the
 * server up through a lambda, so a test can replace the server and go on with the same client.
 */
#include <future>

#include "server/embedded_server.h"
#include "services/social/social.h"
#include "support/eventually.h"
#include "support/rules_test.h"

namespace crumple {
namespace {

class WebServicesTest : public RulesTest {
protected:
    WebAnswer fetch(const char* path) {
        // The status stays -1 if the single update() brings no answer; lockstep is on so that one
        // is enough.
        WebAnswer received{.status = -1};
        client.get(owner, client.serverUrl(path), [&](const WebAnswer& answer) { received = answer; });
        client.update();
        return received;
    }

    std::optional<Standings> standings(Leaderboard board) {
        // The outer optional tells whether the callback has run, the inner one whether it brought
        // standings.
        std::optional<std::optional<Standings>> received;
        boards.fetchStandings(owner, board, [&](const auto& standings) { received.emplace(standings); });
        EXPECT_TRUE(eventually([&] { client.update(); }, [&] { return received.has_value(); }));
        return received.value();
    }

    // The members depend on those before them: the server is built from these options, and boards
    // takes its names and key from them. Later changes to the options reach the server only when
    // it is built again.
    ServerOptions options{.dataFolder = folder.path(),
                          .redeem = RedeemOffer{"CRASH", 5},
                          .gameId = "game",
                          .gameKey = "a+b/c",
                          .leaderboards = {"missions", "maps"}};
    std::optional<EmbeddedServer> server{options};
    WebClient client{{.locateServer = [this] { return server->locate(); }, .lockstep = true}};
    Social boards{{options.gameId, options.gameKey, options.leaderboards}};
    Referable owner;
};

Routine fetchCode(WebAnswer* answer) {
    co_await web().fetch(web().serverUrl(kRedeemCodePath), *answer);
    // Runs only if the routine is resumed, so the suffix proves that it was. The answer has to
    // outlive the routine.
    answer->text += " arrived";
}

class Caller final : public Component {};
CRUMPLE_COMPONENT(Caller);

TEST_F(WebServicesTest, ARoutineGetsItsAnswerNextFrameUnlessItHasEnded) {
    WebAnswer kept;
    WebAnswer abandoned;
    spawn("Caller: {}").get<Caller>().startRoutine(fetchCode(&kept));
    Object& leaver = spawn("Caller: {}");
    leaver.get<Caller>().startRoutine(fetchCode(&abandoned));
    // The request is already under way, and its answer has to be dropped, as the routine that
    // wanted it is gone.
    leaver.destroy();
    runFrames();
    client.update();
    runFrames();
    EXPECT_EQ(kept.text, "CRASH/5 arrived");
    EXPECT_EQ(abandoned.text, "");
}

TEST_F(WebServicesTest, OnlyAMissingOrOversizedAnswerIsANetworkError) {
    EXPECT_EQ(fetch("/nothing").status, 404);

    // The answer is the code followed by "/5", so a code of the full limit makes it two characters
    // too long.
    options.redeem->code.assign(kLargestWebAnswer, 'x');
    server.emplace(options);
    EXPECT_TRUE(fetch(kRedeemCodePath).networkError());

    server->setEnabled(false);
    EXPECT_TRUE(fetch("/").networkError());
    boards.reportScore(Leaderboard::maps, 1);
    EXPECT_FALSE(standings(Leaderboard::maps));
}

TEST(WebClient, ASilentServerHoldsUpNoFrameAndTimesOut) {
    std::promise<void> release;
    // Holds the server's answer back until the test sets the promise, which takes longer than the
    // client's timeout of 0.3 s.
    EmbeddedServer server({.clock = [released = release.get_future().share()] {
        released.wait();
        return std::chrono::sys_seconds{};
    }});
    WebClient client({.locateServer = [&] { return server.locate(); }, .timeout = 0.3f});
    Referable owner;
    std::optional<WebAnswer> received;
    client.get(owner, client.serverUrl(kTimePath), [&](const WebAnswer& answer) { received = answer; });
    EXPECT_TRUE(eventually([&] { client.update(); }, [&] { return received.has_value(); }));
    // Frees the clock before the server is destroyed, so that its thread is not left waiting.
    release.set_value();
    EXPECT_TRUE(received.value().networkError());
}

TEST_F(WebServicesTest, ALaterGameUsesTheFirstOnesServerAndTakesOver) {
    options.address = server->locate();
    std::optional<EmbeddedServer> first;
    // Gives up the address, which both of the following servers then ask for.
    server.reset();
    first.emplace(options);
    // The first server was built with the old code, so the text of an answer shows which of the
    // two gave it.
    options.redeem->code = "SECOND";
    server.emplace(options);

    EXPECT_EQ(fetch(kRedeemCodePath).text, "CRASH/5");
    first.reset();
    EXPECT_EQ(fetch(kRedeemCodePath).text, "SECOND/5");
}

TEST_F(WebServicesTest, ScoresOfTwoInstallsAreRankedAndOutliveTheServer) {
    boards.reportScore(Leaderboard::maps, 1'234'567);
    EXPECT_EQ(standings(Leaderboard::maps).value().own, (Standing{1, 1, 1'234'567, true}));

    // A new server on the same data folder, so the first score has to come from disk.
    server.emplace(options);
    preferences().setString("social.player", "");
    boards.reportScore(Leaderboard::maps, 3);
    // The first score is no longer marked as the player's own: the changed preference makes this
    // another install.
    EXPECT_THAT(standings(Leaderboard::maps).value().top,
                testing::ElementsAre(Standing{1, 1, 1'234'567}, Standing{2, 2, 3, true}));
    EXPECT_TRUE(standings(Leaderboard::missions).value().top.empty());
}

}  // namespace
}  // namespace crumple
