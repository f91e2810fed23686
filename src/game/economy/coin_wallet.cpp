/*
 * Keeps the coin balance in memory and copies it to the preferences.
 */
#include "game/economy/coin_wallet.h"

#include "game/shared/numbers.h"
#include "services/preferences/preferences.h"

namespace crumple {

void CoinManager::GetCoin() {
    coin = preferences().getInt("COIN");
}

void CoinManager::UpCoin() {
    preferences().setInt("COIN", coin);
    preferences().flush();
}

void CoinManager::add(std::int64_t amount) {
    // The sum is formed in 64 bits, so it can pass the int range before saturate brings it back.
    coin = saturate(static_cast<double>(coin + amount));
    UpCoin();
}

}  // namespace crumple
