/*
 * Shows how a match ended and moves the coins for it. The outcome text left in the preferences
 * picks an ending, which supplies the title, the sound and the rule for the coins. Both the title
 * routine and `settleOnLeaving` go through `settled_`, so whichever comes first settles and the
 * other does nothing.
 */
#include "game/pvp/match_title.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/economy/coin_wallet.h"
#include "game/pvp/match_controller.h"
#include "game/pvp/match_gui.h"
#include "game/pvp/match_ragdoll.h"
#include "game/pvp/match_stake.h"
#include "game/pvp/match_state.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr int kPointsPerCoinOfBrokenMatch = 405;
constexpr float kSecondsPerStep = 1;

struct Ending {
    std::string_view stored;
    PelminConfig::Outcome code;
    const char* titleKey;
    const char* stakeKey;
    Sound FXSound::*sound;
};

// The broken ending must stay last, since `storedEnding` falls back on the last entry.
constexpr Ending kEndings[] = {
    {outcome::kWin, PelminConfig::kWin, "WIN", "WinNow", &FXSound::NewRecord},
    {outcome::kLose, PelminConfig::kLose, "LOSE", "LoseNow", &FXSound::Lose},
    {outcome::kBroken, PelminConfig::kBroken, "BROKEN", "WinNow", &FXSound::NewRecord},
};

const Ending& storedEnding() {
    const auto upper = [](unsigned char letter) { return std::toupper(letter); };
    for (const Ending& ending : kEndings) {
        // Only the stored preference is put in upper case, so the texts in the table must be upper
        // case already.
        if (std::ranges::equal(preferences().getString(matchKey::kOutcome), ending.stored, {}, upper)) return ending;
    }
    return std::end(kEndings)[-1];
}

}  // namespace

// With a balance of 1000 a win adds 1000, or 500 if the opponent left, and a loss takes 500. A
// broken match ignores the balance: a total of 2000 brings 4.
int coinsForOutcome(int outcome, int balance, int totalScore, bool opponentStayed) {
    if (outcome == PelminConfig::kWin) return opponentStayed ? balance : balance / 2;
    return outcome == PelminConfig::kLose ? -MatchStake::departureCost(balance)
                                          : totalScore / kPointsPerCoinOfBrokenMatch;
}

int PlayerShowWinLose::settle() {
    const int before = CoinManager::coin;
    CoinManager::add(
        coinsForOutcome(storedEnding().code, before, preferences().getInt(matchKey::kTotalScore), hasOpponent()));
    MatchStake::close();
    // Measured from the balance itself, so it reports what really changed.
    return CoinManager::coin - before;
}

CRUMPLE_COMPONENT(PlayerShowWinLose);

void PlayerShowWinLose::describe(Schema<PlayerShowWinLose>& schema) {
    using Self = PlayerShowWinLose;
    schema.field("_thisAnimator", &Self::_thisAnimator).required().check(hasTriggers({"On"}));
    schema.field("_thisAnimatorBounce", &Self::_thisAnimatorBounce).required().check(hasTriggers({"On"}));
    schema.field("title", &Self::title).required();
    schema.action("AStartChangeTitle", &Self::AStartChangeTitle);
}

void PlayerShowWinLose::setColor(Color color) {
    title->color = color;
}

void PlayerShowWinLose::StartFlipTitlePanel() {
    _thisAnimator->setTrigger("On");
}

void PlayerShowWinLose::settleOnLeaving() {
    if (std::exchange(settled_, true)) return;
    const Ref<PlayerMovementPVP>& own = PlayerControlManagerPVP::Instance->playerMovement;
    // The own figure may be gone by now, which counts as having no result.
    if (own && own->hasResult()) {
        settle();
    } else {
        MatchStake::chargeDeparture();
    }
}

Routine PlayerShowWinLose::AStartChangeTitle() {
    if (std::exchange(settled_, true)) co_return;
    const Ending& ending = storedEnding();
    PelminConfig::WHO_WIN = ending.code;
    title->text = tr(ending.titleKey);
    playSound(ending.sound);
    // Settles before the first wait, so leaving while the title is still changing can't skip the
    // payment. The sign is dropped because the ending's words already say won or lost.
    const int stake = std::abs(settle());

    co_await realSeconds(kSecondsPerStep);
    title->text = fmt::format("!!! {} {} {} !!!", tr(ending.stakeKey), formatThousands(stake), tr("COINS"));
    GUIManagerPVP::Instance->UpdateTextCoin();
    co_await seconds(kSecondsPerStep);
    _thisAnimatorBounce->setTrigger("On");
}

}  // namespace crumple
