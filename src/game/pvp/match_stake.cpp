/*
 * Keeps a stored flag for an unsettled match and takes coins when the player leaves while it is
 * set.
 */
#include "game/pvp/match_stake.h"

#include <fmt/format.h>

#include "engine/scene/schema.h"
#include "game/economy/coin_wallet.h"
#include "game/shell/toast.h"
#include "services/localization/localization.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr const char* kOpen = "matchUnsettled";

void store(bool open) {
    preferences().setInt(kOpen, open);
    preferences().flush();
}

}  // namespace

CRUMPLE_COMPONENT(AbandonedMatch);

void MatchStake::open() {
    store(true);
}

void MatchStake::close() {
    store(false);
}

// A second call finds the flag at 0 and charges nothing. A balance of 101 pays 50 and keeps 51.
void MatchStake::chargeDeparture() {
    if (preferences().getInt(kOpen) == 0) return;
    const int cost = departureCost(CoinManager::coin);
    CoinManager::add(-cost);
    close();
    Toast::show(fmt::format("{}: {} {} {}", tr("LeftMatchEarly"), tr("LoseNow"), formatThousands(cost), tr("COINS")));
}

void AbandonedMatch::start() {
    // Comes first because the charge is worked out from `CoinManager::coin`.
    CoinManager::GetCoin();
    MatchStake::chargeDeparture();
}

}  // namespace crumple
