/*
 * Refreshes the badges and the coin text of the round's screen, and handles its redeem and social
 * buttons. Both badges share one helper, which takes its count from the vehicle or character
 * selection's CheckStatus.
 */
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/economy/cards.h"
#include "game/economy/coin_displays.h"
#include "game/economy/redeem_code.h"
#include "game/economy/social_report.h"
#include "game/round/round_controller.h"
#include "game/round/round_gui.h"

namespace crumple {
namespace {

constexpr float kSecondsBeforeBadges = 1;

// A count of 0 or less hides the badge; its number is still written then.
void showBadge(Object& badge, Text& number, int count) {
    badge.setActive(count > 0);
    number.text = std::to_string(count);
}

}  // namespace

void GUIManager::UpdateStatusVehicle() {
    showBadge(*statusVehicle, *textStatus, vehicleSelect->CheckStatus());
}

void GUIManager::UpdateStatusCharacter() {
    showBadge(*statusCharacter, *textStatusCharacter, characterSelect->CheckStatus());
}

void GUIManager::ConfirmRedeemBtn() {
    // The coin text is refreshed only if confirmRedeemCode returns true.
    if (confirmRedeemCode(RedeemcodeInputField->text(), *NotiAnimator)) checkCoinShow->UpdateTextCoins();
}

void GUIManager::ACheckGameCenter() {
    ControlManager->ReInitSomeThing();
    reportToSocialService();
}

Routine GUIManager::showBadgesSoon() {
    co_await realSeconds(kSecondsBeforeBadges);
    UpdateStatusVehicle();
    UpdateStatusCharacter();
}

}  // namespace crumple
