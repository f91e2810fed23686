/*
 * Counts a gift up on a label, a step a frame, and plays its sounds.
 */
#include "game/economy/coin_gifts.h"

#include "engine/ui/text.h"
#include "game/shell/sound_bank.h"

namespace crumple {
namespace {

constexpr int kCountStep = 10;

}  // namespace

Routine countUpCoins(Text& label, int coins) {
    for (int count = 0; count <= coins; count += kCountStep) {
        label.text = "+" + std::to_string(count);
        co_await nextFrame();
        playSound(&FXSound::Gift, kGiftAppears);
    }
    // For 25 the loop shows +0, +10 and +20, so the exact amount has to follow it.
    label.text = "+" + std::to_string(coins);
}

void playCoinsGranted() {
    FXSound::THIS().silence();
    playSound(&FXSound::Gift, kGiftGranted);
}

}  // namespace crumple
