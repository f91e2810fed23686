/*
 * Two labels write the coin balance through formatThousands. One rewrites its text from the shared
 * balance in memory at every update; the other does so when it is created or asked.
 */
#include "game/economy/coin_displays.h"

#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/economy/coin_wallet.h"
#include "services/localization/localization.h"

namespace crumple {

CRUMPLE_COMPONENT(CheckShowCoin);
CRUMPLE_COMPONENT(CheckShowCoin1);

void CheckShowCoin::describe(Schema<CheckShowCoin>& schema) {
    schema.field("txtCoinmain", &CheckShowCoin::txtCoinmain).required();
}

void CheckShowCoin::update() {
    txtCoinmain->text = formatThousands(CoinManager::coin);
}

void CheckShowCoin1::describe(Schema<CheckShowCoin1>& schema) {
    schema.field("txtCoinmain", &CheckShowCoin1::txtCoinmain).required();
    schema.action("UpdateTextCoins", &CheckShowCoin1::UpdateTextCoins);
    schema.action("ACheckTurnOn", &CheckShowCoin1::ACheckTurnOn);
}

void CheckShowCoin1::UpdateTextCoins() {
    // The stored balance replaces the one in memory, so a change to coin that has not been through
    // UpCoin is lost here.
    CoinManager::GetCoin();
    txtCoinmain->text = formatThousands(CoinManager::coin);
}

}  // namespace crumple
