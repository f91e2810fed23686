/*
 * Starts the app's online services on a virtual clock and in a temporary data folder, then checks
 * what they answer. Time passes through runSeconds and skipTime, and calls to update bring the
 * answers.
 */
#include "app/online_services.h"

#include "support/rules_test.h"

namespace crumple {
namespace {

using namespace std::chrono_literals;

class OnlineServicesTest : public RulesTest {
protected:
    void start() { online.emplace(AppOptions{.dataFolder = folder.path(), .isolated = true, .virtualClock = true}); }

    std::string fetch(const char* path) {
        std::string text;
        // The handler writes to a local, so the answer has to arrive in the one update below;
        // otherwise the result is empty.
        web().get(owner, web().serverUrl(path), [&](const WebAnswer& answer) { text = answer.text; });
        online->update();
        return text;
    }

    std::optional<OnlineServices> online;
    Referable owner;
};

TEST_F(OnlineServicesTest, TheEmbeddedServersClockStartsWhereItIsSetAndMovesWithTheFrames) {
    defaultSettings.assign("server.clock=2026-03-09/23:59:50");
    start();
    EXPECT_EQ(fetch(kTimePath), "2026-03-09/23:59:50");
    runSeconds(12.5f);
    online->skipTime(3h);
    // 12.5 seconds pass midnight to 00:00:02.5, three hours are added, and the half second is not
    // shown.
    EXPECT_EQ(fetch(kTimePath), "2026-03-10/03:00:02");
}

TEST_F(OnlineServicesTest, EverythingWorksOnAFreshMachineAndAnswersComeInTheNextFrame) {
    start();
    EXPECT_TRUE(RedeemOffer::parse(fetch(kRedeemCodePath)));

    std::optional<Standings> standings;
    social().reportScore(Leaderboard::props, 7);
    social().fetchStandings(owner, Leaderboard::props, [&](const auto& received) { standings = received; });
    multiplayer().connect();
    online->update();
    multiplayer().createRoom("room", 2);
    online->update();
    // The score of 7 was reported before the standings were requested, so they already include it.
    EXPECT_EQ(standings.value().own, (Standing{1, 1, 7, true}));
    EXPECT_TRUE(multiplayer().isMaster());
}

}  // namespace
}  // namespace crumple
