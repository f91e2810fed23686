/*
 * Handles the vane that lets the player fly: who may use the joystick, the sale of the permanent
 * vane, and the gauge of a running flight. Ownership is kept in the preferences and the single-use
 * stock in DataManager, and RecheckVaneBamBoo turns both into a locked or open joystick. While
 * StartFlying is set, update calls advanceFlight each frame until the time is used up and
 * endFlight puts everything away.
 */
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "game/economy/coin_wallet.h"
#include "game/economy/player_data.h"
#include "game/round/round_controller.h"
#include "game/round/round_gui.h"
#include "game/shell/notice.h"
#include "game/shell/sound_bank.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr std::string_view kPermanentVaneKey = "isBuyVanForever";
constexpr int kPermanentVanePrice = 30000;

}  // namespace

bool ownsPermanentVane() {
    return preferences().getInt(kPermanentVaneKey) == 1;
}

void PlayerControlManager::RecheckVaneBamBoo() {
    // Either source is enough, and the stock is not looked at when the permanent vane is owned.
    const bool mayFly = ownsPermanentVane() || DataManager::Instance->VaneBamboo > 0;
    _joystick->setEnabled(mayFly);
    JoyStickLock->setActive(!mayFly);
}

void PlayerControlManager::ReInitSomeThing() {
    GUIManager::Instance->hideButtonEject();
    RecheckVaneBamBoo();
    hideGauge();
}

void PlayerControlManager::ShowImgFillAmount() {
    FillAmount->setActive(true);
    FillAmountIMG->fill = 0;
    playSound(&FXSound::UpgradeComplete);
}

void PlayerControlManager::ShowJoyTickBuyPanel() {
    if (CoinManager::CheckBuy(kPermanentVanePrice)) {
        playClick();
        StartAnimator->setTrigger("mainoff");
        Booster->setTrigger("BoosterOff");
        JoyStickAnimator->setTrigger("JoystickOn");
    } else {
        showNotice(*NotiAnimator, "Not enough coins");
    }
}

void PlayerControlManager::HideJoyTickBuyPanel() {
    playClick();
    closeVaneOffer();
}

void PlayerControlManager::BuyJoyStick() {
    // Checked again here although the offer opened on the same test: a second press while the
    // panel closes finds the vane owned and costs nothing.
    if (ownsPermanentVane() || !CoinManager::CheckBuy(kPermanentVanePrice)) return;
    preferences().setInt(kPermanentVaneKey, 1);
    CoinManager::add(-kPermanentVanePrice);
    // Must follow the write to the preferences, which it reads to unlock the joystick.
    RecheckVaneBamBoo();
    GUIManager::Instance->UpdateTextCoin();
    closeVaneOffer();
    BuyStickObj->setActive(false);
}

void PlayerControlManager::closeVaneOffer() {
    showMenus();
    JoyStickAnimator->setTrigger("JoystickOff");
}

void PlayerControlManager::resetFlight() {
    endFlight();
    RecheckVaneBamBoo();
}

void PlayerControlManager::advanceFlight() {
    timerFlying += gameTime().delta();
    // With a TimeFlying of 4, one second gives a fill of 0.25. The flight ends on the first frame
    // past 4 seconds, and the clamp keeps that frame's fill at 1.
    const float valueFlying = timerFlying / DataManager::Instance->TimeFlying;
    FillAmountIMG->fill = clamp01(valueFlying);
    if (valueFlying > 1) endFlight();
}

void PlayerControlManager::endFlight() {
    timerFlying = 0;
    StartFlying = false;
    hideGauge();
    JoyStickObj->setActive(false);
}

// Changes just what is shown; the count of a flight is stopped by endFlight.
void PlayerControlManager::hideGauge() {
    FillAmount->setActive(false);
    FillAmountIMG->fill = 0;
}

void PlayerControlManager::showFlightControls(bool shown) {
    // Without a running flight nothing changes, so closing a menu cannot bring up an empty gauge.
    if (!StartFlying) return;
    FillAmount->setActive(shown);
    JoyStickObj->setActive(shown);
}

}  // namespace crumple
