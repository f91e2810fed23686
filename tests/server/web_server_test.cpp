/*
 * Talks to a running game server over plain TCP with hand-written HTTP requests, so that malformed
 * ones can be sent too, and checks the raw answers. Each fixture test gets its own server with a
 * fixed clock, and the request builders produce strings that are then sent unchanged. The last two
 * tests need no server: they drive score ranking and the parsing of redeem offers directly.
 */
#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "server/game_server.h"
#include "server/port_taken.h"

namespace crumple {
namespace {

using namespace std::chrono;
using testing::EndsWith;
using testing::StartsWith;

class WebServerTest : public testing::Test {
protected:
    /// Sends the bytes as they are, and returns the whole answer.
    std::string exchange(const std::string& request) const {
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(server.address().httpPort), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // The server may hang up before it has read an oversized request. Without MSG_NOSIGNAL the
        // resulting SIGPIPE would kill the test process.
        send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        // Marks the end of the request, so a server waiting for more bytes sees that none will
        // come. The loop below then reads until the connection is closed or fails.
        shutdown(connection, SHUT_WR);
        std::string answer;
        for (char byte = 0; recv(connection, &byte, 1, 0) > 0;) answer += byte;
        close(connection);
        return answer;
    }

    static std::string get(const std::string& path) { return "GET " + path + " HTTP/1.1\r\n\r\n"; }
    static std::string post(const char* path, const std::string& form) {
        return fmt::format(
            "POST {} HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}", path,
            form.size(), form);
    }

    // Has no trailing ampersand, so each test appends its own fields as "&name=value".
    const std::string login = "game=g&key=k&player=" + std::string(kPlayerIdLength, 'a');
    GameServer server{{.redeem = RedeemOffer{"CRASH", 250},
                       .clock = [] { return sys_days{2026y / 3 / 9} + 7h + 5min + 0s; },
                       .gameId = "g",
                       .gameKey = "k",
                       .leaderboards = {"b"}}};
};

TEST_F(WebServerTest, TellsTheTimeAndTheCode) {
    EXPECT_THAT(exchange(get("/")), StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(exchange(get(kTimePath)), EndsWith("\r\n\r\n2026-03-09/07:05:00"));
    EXPECT_THAT(exchange(get(kRedeemCodePath)), EndsWith("\r\n\r\nCRASH/250"));
}

TEST_F(WebServerTest, RefusesBadRequestsAndKeepsRunning) {
    const std::string huge(100'000, 'x');
    // One case gives the key twice, the wrong one first: the right one inside login must not
    // rescue it.
    const std::string cases[] = {
        "nonsense\r\n\r\n",
        get("/" + huge),
        "GET / HTTP/1.1\r\nPadding: " + huge + "\r\n\r\n",
        "POST /social/start HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nffffff\r\n" + huge,
        post(kScorePath, login + "&board=b&score=1&padding=" + huge),
        post(kScorePath, login + "&board=other&score=1"),
        post(kScorePath, login + "&board=b'--&score=1"),
        post(kScorePath, login + "&board=b&score=nan"),
        post(kScorePath, login + "&board=b&score=1e99"),
        post(kScorePath, login + "&board=b"),
        post(kScorePath, "game=g&key=k&player=';DROP&board=b&score=1"),
        post(kScorePath, "key=wrong&" + login + "&board=b&score=1"),
        post(kAchievementPath, login + "&achievement=21&progress=99"),
    };
    for (const std::string& request : cases) {
        EXPECT_THAT(exchange(request), StartsWith("HTTP/1.1 4")) << request.substr(0, 200);
    }
    // A valid request to the same server shows that it still answers, and the empty body that none
    // of the refused scores reached board b.
    EXPECT_THAT(exchange(post(kStandingsPath, login + "&board=b")), testing::HasSubstr("Content-Length: 0"));
}

TEST_F(WebServerTest, AchievementProgressNeverFalls) {
    exchange(post(kAchievementPath, login + "&achievement=3&progress=99"));
    EXPECT_THAT(exchange(post(kAchievementPath, login + "&achievement=3&progress=10")), EndsWith("\n99"));
}

TEST_F(WebServerTest, ASecondServerIsToldThatEitherPortIsTaken) {
    EXPECT_THROW(GameServer({.address = {.port = server.address().port}}), PortTaken);
    EXPECT_THROW(GameServer({.address = {.httpPort = server.address().httpPort}}), PortTaken);
}

TEST(SocialStore, RanksBestScoresAndFindsThePlayerBelowTheTop) {
    SocialStore store("");
    // Integer division makes ties: player 1 gets 100, players 2 and 3 both get 99, and player 12
    // gets 94. Tied players still take separate places, so player 3 is third.
    for (int player = 1; player <= 12; ++player) store.reportScore(std::to_string(player), "b", 100.0f - player / 2);
    // A lower later score must not replace player 1's 100, and 1000 on another board must not lift
    // player 12 on this one.
    store.reportScore("1", "b", 5);
    store.reportScore("12", "other", 1000);

    const Standings seen = Standings::parse(store.standings("12", "b").encode()).value();
    ASSERT_EQ(seen.top.size(), kTopRows);
    EXPECT_EQ(seen.top[0], (Standing{1, 1, 100}));
    EXPECT_EQ(seen.top[2], (Standing{3, 3, 99}));
    EXPECT_EQ(seen.own, (Standing{12, 12, 94, true}));
    EXPECT_EQ(store.standings("3", "b").own, (Standing{3, 3, 99, true}));
    EXPECT_FALSE(store.standings("stranger", "b").own);
}

TEST(RedeemOffer, IsACodeAndABonusOfZeroOrMore) {
    // Text after a second slash, a space before the number, a line break after it and a plus sign
    // are all tolerated.
    for (auto text : {"CRASH/250/more", "CRASH/ 250\r\n", "CRASH/+250"}) {
        EXPECT_EQ(RedeemOffer::parse(text).value_or(RedeemOffer{}).bonus, 250) << text;
    }
    for (auto text :
         {"", "CRASH", "/5", "CRASH/", "CRASH/-1", "CRASH/+-1", "CRASH/2 5", "CRASH/99999999999", "<p>no</p>"}) {
        EXPECT_FALSE(RedeemOffer::parse(text)) << text;
    }
}

}  // namespace
}  // namespace crumple
