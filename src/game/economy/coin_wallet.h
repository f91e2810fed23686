#pragma once

#include <cstdint>

#include "engine/base/run_long.h"

namespace crumple {

/// The player's coins.
struct CoinManager {
    static inline RunLong<int> coin;

    /// Loads the balance.
    static void GetCoin();
    /// Stores the balance and flushes.
    static void UpCoin();
    static bool CheckBuy(int price) { return coin >= price; }

    /// Changes the balance, as far as an integer goes, and stores it.
    static void add(std::int64_t amount);
};

}  // namespace crumple
