/*
 * Runs the home menu: leaving it for a panel, coming back, and the back key. Panels open through
 * leaveMenu and close through backToMenu, which hide and restore the menu and the colour picker.
 * Both also set isClickBackKey, the static flag that update reads before it opens the exit panel.
 * The picker comes back through a delayed routine, whose handle is kept so that leaving again can
 * cancel it.
 */
#include "game/shell/home_screen.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/economy/coin_displays.h"
#include "game/economy/house_advert.h"
#include "game/economy/leaderboards.h"
#include "game/economy/player_data.h"
#include "game/economy/redeem_code.h"
#include "game/shell/color_picker.h"
#include "game/shell/curtain.h"
#include "game/shell/notice.h"
#include "game/shell/sound_bank.h"
#include "services/platform/platform.h"

namespace crumple {
namespace {

constexpr float kSecondsBeforePicker = 0.5f;

}  // namespace

CRUMPLE_COMPONENT(HomeScripts);

void HomeScripts::describe(Schema<HomeScripts>& schema) {
    using Self = HomeScripts;
    // ShowExitPanel fires On and closePanel fires Off, so a panel closed through closePanel must
    // have the Off trigger.
    const AnimatorRule opensAndCloses = hasTriggers({"On", "Off"});
    schema.field("VersionText", &Self::VersionText).required();
    schema.field("MapUnlockOBJ", &Self::MapUnlockOBJ).required();
    schema.field("MapUnlockTxt", &Self::MapUnlockTxt).required();
    schema.field("StartAnimator", &Self::StartAnimator).required().check(hasTriggers({"hide", "restart"}));
    schema.field("ExitPanel", &Self::ExitPanel).required().check(opensAndCloses);
    schema.field("ErrorNetWork", &Self::ErrorNetWork).required().check(opensAndCloses);
    schema.field("ErrorCoins", &Self::ErrorCoins).required().check(opensAndCloses);
    schema.field("BlackArea", &Self::BlackArea).required().check(hasTriggers({"blackon"}));
    schema.field("NotiAnimator", &Self::NotiAnimator).required().check(hasTriggers({"NotiShow"}));
    schema.field("BlackMore", &Self::BlackMore).required().check(hasTriggers({"On"}));
    schema.field("PickColor", &Self::PickColor).required();
    schema.field("_ColorPicker", &Self::_ColorPicker).required();
    schema.field("_loadingscript", &Self::_loadingscript).required();
    schema.field("Achievment", &Self::Achievment).required().check(hasTriggers({"AchiOn", "AchiOff"}));
    schema.field("RedeemcodeInputField", &Self::RedeemcodeInputField).required();
    schema.field("coinDisplay", &Self::coinDisplay).required();
    schema.action("leaveMenu", &Self::leaveMenu);
    schema.action("backToMenu", &Self::backToMenu);
    schema.action("HideExitPanel", &Self::HideExitPanel);
    schema.action("HideErrorNetWorkPanel", &Self::HideErrorNetWorkPanel);
    schema.action("HideErrorCoinsPanel", &Self::HideErrorCoinsPanel);
    schema.action("ExitYesBtn", &Self::ExitYesBtn);
    schema.action("OffExit", &Self::OffExit);
    schema.action("OnExit", &Self::OnExit);
    schema.action("WorldClicked", &Self::WorldClicked);
    schema.action("ShowLeaderBoard", &Self::ShowLeaderBoard);
    schema.action("AchievementOn", &Self::AchievementOn);
    schema.action("AchievementOff", &Self::AchievementOff);
    schema.action("ConfirmRedeemBtn", &Self::ConfirmRedeemBtn);
}

void HomeScripts::leaveMenu() {
    isClickBackKey = true;
    StartAnimator->setTrigger("hide");
    // A return may still be waiting. If a panel opens 0.3 seconds after another closed, the picker
    // would otherwise appear over it 0.2 seconds later.
    if (pickerReturn) pickerReturn->stop();
    PickColor->setActive(false);
}

void HomeScripts::backToMenu() {
    isClickBackKey = false;
    StartAnimator->setTrigger("restart");
    // Restarted rather than started, so that two quick returns do not leave two routines waiting.
    restartRoutine(pickerReturn, showPickerAgain());
}

void HomeScripts::NotEnoughCoins() {
    showNotice(*NotiAnimator, "Not enough coins");
}

// Hides the picker directly instead of through leaveMenu, so the menu's hide animation is not
// played before the curtain.
void HomeScripts::PvPScene() {
    PickColor->setActive(false);
    BlackMore->setTrigger("On");
}

void HomeScripts::ShowBlackAnimation() {
    BlackArea->setTrigger("blackon");
}

void HomeScripts::onCreated() {
    _loadingscript->StartLoadingIn();
    VersionText->text = fmt::format("Version {}", Platform::version());
    UpdateMapUnlock();
    // The flag is static and outlives this component. DecoOff, for one, can reload the scene while
    // it is still set, and the back key would then do nothing on the new home screen.
    isClickBackKey = false;
}

void HomeScripts::update() {
    // ShowExitPanel sets the flag through leaveMenu, so a second press does not open the panel
    // again. While a HouseAdvert exists, the press is left alone.
    if (input().backPressed() && !isClickBackKey && !findComponent<HouseAdvert>()) ShowExitPanel();
}

void HomeScripts::ShowExitPanel() {
    playClick();
    leaveMenu();
    ExitPanel->setTrigger("On");
}

// The shared way out of the exit, network and coins panels. Going through backToMenu gives the
// back key and the picker back along with the menu.
void HomeScripts::closePanel(Ref<Animator> panel) {
    playClick(kClickBack);
    panel->setTrigger("Off");
    backToMenu();
}

void HomeScripts::ExitYesBtn() {
    playClick();
    platform().quit();
}

void HomeScripts::UpdateMapUnlock() {
    // With no maps the object is hidden, though its text is still set to 0. The text is not
    // refreshed by itself, so this has to run again after Maps changes.
    MapUnlockOBJ->setActive(DataManager::Instance->Maps > 0);
    MapUnlockTxt->text = std::to_string(DataManager::Instance->Maps);
}

void HomeScripts::WorldClicked() {
    showNotice(*NotiAnimator, "COMINGSOON");
}

void HomeScripts::ShowLeaderBoard() {
    playClick();
    leaveMenu();
    // The menu stays hidden until the leaderboard calls back. The callback captures this
    // component, so it must not be called after the component is gone.
    InitWelcome::instance->ShowLeaderBoard_Android([this] { backToMenu(); });
}

void HomeScripts::AchievementOn() {
    Achievment->setTrigger("AchiOn");
}

void HomeScripts::AchievementOff() {
    Achievment->setTrigger("AchiOff");
}

void HomeScripts::ConfirmRedeemBtn() {
    // The coin display is refreshed only when the code is accepted.
    if (confirmRedeemCode(RedeemcodeInputField->text(), *NotiAnimator)) coinDisplay->UpdateTextCoins();
}

Routine HomeScripts::showPickerAgain() {
    co_await realSeconds(kSecondsBeforePicker);
    // The holder is activated before the picker inside it, since leaveMenu switched the holder
    // off.
    PickColor->setActive(true);
    _ColorPicker->object().setActive(true);
    if (ColorPicker::isshow == 0) _ColorPicker->StartShowNOW();
}

}  // namespace crumple
