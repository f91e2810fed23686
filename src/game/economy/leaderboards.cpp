/*
 * Shows the standings of one leaderboard at a time on a screen that is created when first wanted
 * and then reused. Opening the screen or turning a page fetches the current board; the answer
 * fills the list with rows or leaves a message in the status line. Requests are numbered, and only
 * the answer to the newest is shown. InitWelcome starts the social service and hands the screen
 * the function to call on closing.
 */
#include "game/economy/leaderboards.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/run_long_object.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/shared/numbers.h"
#include "game/shell/sound_bank.h"
#include "services/social/social.h"

namespace crumple {
namespace {

constexpr int kBoardCount = enumNames(Leaderboard{}).size();

}  // namespace

CRUMPLE_COMPONENT(StandingRow);
CRUMPLE_COMPONENT(LeaderboardScreen);
CRUMPLE_COMPONENT(InitWelcome);

void StandingRow::describe(Schema<StandingRow>& schema) {
    schema.field("rank", &StandingRow::rank).required();
    schema.field("player", &StandingRow::player).required();
    schema.field("score", &StandingRow::score).required();
    schema.field("ownMark", &StandingRow::ownMark).required();
}

void StandingRow::show(const Standing& standing) {
    rank->text = formatThousands(standing.rank);
    player->text = standing.own ? tr("LeaderboardYou") : fmt::format("{} {}", tr("LeaderboardPlayer"), standing.player);
    // The score is brought into the int range before it is formatted.
    score->text = formatThousands(saturate(standing.score));
    ownMark->setActive(standing.own);
}

void LeaderboardScreen::describe(Schema<LeaderboardScreen>& schema) {
    using Self = LeaderboardScreen;
    schema.field("panel", &Self::panel).required().check(hasTriggers({"On", "Off"}));
    schema.field("heading", &Self::heading).required();
    // fetch uses the board's number as an index into headings, so there must be one for every
    // board.
    schema.field("headings", &Self::headings).atLeast(kBoardCount);
    schema.field("status", &Self::status).required();
    schema.field("list", &Self::list).required();
    schema.field("row", &Self::row).required();
    schema.action("close", &Self::close);
    schema.action("showNext", &Self::showNext);
    schema.action("showPrevious", &Self::showPrevious);
}

// The board is not reset, so the screen reopens on the page last shown, with its standings fetched
// afresh.
void LeaderboardScreen::open(std::function<void()> whenClosed) {
    whenClosed_ = std::move(whenClosed);
    panel->setTrigger("On");
    fetch();
}

void LeaderboardScreen::close() {
    playClick(kClickBack);
    panel->setTrigger("Off");
    // The function given to open must not be empty, since calling an empty std::function throws.
    whenClosed_();
}

void LeaderboardScreen::turnPage(int step) {
    playClick(kClickStep);
    board_ = static_cast<Leaderboard>(cycled(static_cast<int>(board_), step, kBoardCount));
    fetch();
}

void LeaderboardScreen::fetch() {
    heading->text = tr(headings[static_cast<int>(board_)].key);
    status->text = "...";
    // The old rows go before the answer comes, or they would stand under the new board's heading
    // while it loads.
    for (Object* old : list->children()) old->destroy();
    // If the page turns while request 4 is pending, requests_ becomes 5. The answer to 4 is then
    // dropped even if it arrives last, as its captured number no longer matches.
    social().fetchStandings(*this, board_, [this, request = ++requests_](const std::optional<Standings>& standings) {
        // The player may have turned the page meanwhile.
        if (request == requests_) showStandings(standings);
    });
}

void LeaderboardScreen::showStandings(const std::optional<Standings>& standings) {
    // No standings at all means that the fetch failed, while an empty top list means a board
    // without scores; each has its own message.
    if (!standings || standings->top.empty()) {
        status->text = tr(standings ? "LeaderboardEmpty" : "No Internet Connection");
        return;
    }
    status->text.clear();
    for (const Standing& standing : standings->top) addRow(standing);
    // A player within the top rows is already listed, so the extra row is added only for a rank
    // beyond kTopRows.
    if (standings->own && standings->own->rank > kTopRows) addRow(*standings->own);
}

void LeaderboardScreen::addRow(const Standing& standing) {
    instantiate(row, {.parent = list.get()}).get<StandingRow>().show(standing);
}

void InitWelcome::describe(Schema<InitWelcome>& schema) {
    schema.field("leaderboards", &InitWelcome::leaderboards).required();
}

void InitWelcome::ShowLeaderBoard_Android(std::function<void()> whenClosed) {
    // A screen that has been destroyed leaves the reference empty, and a new one is made.
    if (!screen_) screen_ = instantiate(leaderboards).get<LeaderboardScreen>();
    screen_->open(std::move(whenClosed));
}

void InitWelcome::onCreated() {
    claimForRun(instance, *this);
}

void InitWelcome::start() {
    social().start(*this, [](bool success) { logInfo("the social service has started: {}", success); });
}

}  // namespace crumple
