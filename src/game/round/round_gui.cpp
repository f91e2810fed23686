/*
 * Runs the round's screen: the HUD, the pause menu, and the way through the end panel into the
 * next round. OnEndGame stops play and shows the results, ClickAgain closes them, and after a
 * short wait beginNewRound resets the controller and the curtain opens. _reset goes straight to
 * beginNewRound. BadLogic::playing and BadLogic::pause are shared with the rest of the round, so
 * they are cleared when this screen is created and again when it is destroyed, and the curtain
 * consults pause before it opens.
 */
#include "game/round/round_gui.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/economy/boosters.h"
#include "game/economy/cards.h"
#include "game/economy/coin_displays.h"
#include "game/economy/coin_wallet.h"
#include "game/hazards/props/prop_chooser.h"
#include "game/round/end_panel.h"
#include "game/round/end_title.h"
#include "game/round/item_keys.h"
#include "game/round/menu_events.h"
#include "game/round/missions.h"
#include "game/round/round_controller.h"
#include "game/round/score_tally.h"
#include "game/shared/round_state.h"
#include "game/shell/notice.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr float kSecondsBeforeMission = 1;
constexpr float kSecondsBeforeDecorations = 1;
constexpr float kSecondsBeforeNewRound = 0.1f;
constexpr float kSecondsBeforeCurtainRests = 1;

}  // namespace

CRUMPLE_COMPONENT(GUIManager);

void GUIManager::describe(Schema<GUIManager>& schema) {
    schema.field("panelUIGPL", &GUIManager::panelUIGPL).required();
    schema.field("goBtnEject", &GUIManager::goBtnEject).required();
    schema.field("txtCountdown", &GUIManager::txtCountdown).required();
    schema.field("txtCoinmain", &GUIManager::txtCoinmain).required();
    schema.field("ControlManager", &GUIManager::ControlManager).required();
    schema.field("missionControl", &GUIManager::missionControl).required();
    schema.field("_loadmainscript", &GUIManager::_loadmainscript).required();
    schema.field("Booster", &GUIManager::Booster).required().check(hasTriggers({"BoosterOn", "BoosterOff"}));
    schema.field("MoreBlack", &GUIManager::MoreBlack).required().check(hasTriggers({"On", "Off", "Finish"}));
    // showDecorations uses the position of the current language as an index here, so both lists
    // need the same length and order. An empty string means the check passed; with three languages
    // and two entries the message asks for 3, not 2.
    schema.field("decorations", &GUIManager::decorations).check([](const auto& decorations) {
        return decorations.size() == languages().size()
                   ? std::string()
                   : fmt::format("needs one entry for each of the {} languages of languages.yaml, not {}",
                                 languages().size(), decorations.size());
    });
    schema.action("UpdateTextCoin", &GUIManager::UpdateTextCoin);

    schema.field("vehicleSelect", &GUIManager::vehicleSelect).required();
    schema.field("characterSelect", &GUIManager::characterSelect).required();
    schema.field("propsleSelect", &GUIManager::propsleSelect).required();
    schema.field("statusVehicle", &GUIManager::statusVehicle).required();
    schema.field("statusCharacter", &GUIManager::statusCharacter).required();
    schema.field("textStatus", &GUIManager::textStatus).required();
    schema.field("textStatusCharacter", &GUIManager::textStatusCharacter).required();
    schema.field("RedeemcodeInputField", &GUIManager::RedeemcodeInputField).required();
    schema.field("checkCoinShow", &GUIManager::checkCoinShow).required();
    schema.field("NotiAnimator", &GUIManager::NotiAnimator).required().check(isNotice);
    schema.action("ConfirmRedeemBtn", &GUIManager::ConfirmRedeemBtn);

    schema.field("PauseBtn", &GUIManager::PauseBtn).required();
    schema.field("PauseObj", &GUIManager::PauseObj).required();
    schema.field("PauseAnimator", &GUIManager::PauseAnimator).required().check(hasTriggers({"pauseon", "pauseoff"}));
    schema.action("showPause", &GUIManager::showPause);
    schema.action("hidePause", &GUIManager::hidePause);
    schema.action("LockPauseBtn", &GUIManager::LockPauseBtn);
    schema.action("ClickToMenu", &GUIManager::ClickToMenu);

    schema.field("scoreEndGame", &GUIManager::scoreEndGame).required();
    schema.field("_titles", &GUIManager::_titles).required();
    schema.field("BlackPauseAni", &GUIManager::BlackPauseAni).required();
    schema.field("ScoreTTXT", &GUIManager::ScoreTTXT).required();
    schema.field("spr", &GUIManager::spr).required();
    schema.action("_reset", &GUIManager::_reset);
    schema.action("ClickAgain", &GUIManager::ClickAgain);
    schema.action("WaitToReshowBlack", &GUIManager::WaitToReshowBlack);

    schema.field("CanvasBonus", &GUIManager::CanvasBonus).required();
    schema.field("BonusInfo", &GUIManager::BonusInfo).required();
    schema.field("BonusInfoRemaing", &GUIManager::BonusInfoRemaing).required();
}

void GUIManager::UpdateTextCoin() {
    txtCoinmain->text = formatThousands(CoinManager::coin);
}

void GUIManager::OnClick_Props() {
    playClick();
    propsleSelect->ShowPropsSelect();
}

void GUIManager::LoadGameShowMission() {
    startRoutine(showMissionSoon());
}

void GUIManager::_PanelUIGPLStatus(bool status) {
    panelUIGPL->setActive(status);
}

void GUIManager::_Countdown(const std::string& text) {
    Object& digit = txtCountdown->object();
    // An inactive text marks the first step of a countdown. For 3, 2, 1 the flight controls are
    // put away at 3, and the later steps just change the text and replay its animation.
    if (!digit.activeSelf()) {
        ControlManager->_OnEndGame();
        digit.setActive(true);
    }
    digit.get<Animator>().rebind();
    txtCountdown->text = text;
}

// Also prepares the next countdown, whose first step is recognised by the text being inactive.
void GUIManager::disable_txtCountdown() {
    txtCountdown->object().setActive(false);
}

void GUIManager::showButtonEject() {
    goBtnEject->setActive(true);
}

void GUIManager::hideButtonEject() {
    goBtnEject->setActive(false);
}

void GUIManager::showPause() {
    // Returns if the menu is already open, so a double press neither repeats the click nor
    // restarts the animation.
    if (std::exchange(isPaused, true)) return;
    playClick();
    BadLogic::pause = true;
    gameTime().setScale(0);
    PauseObj->setActive(true);
    // hidePause closes the menu by trigger and does not deactivate it, so the animator is put back
    // to its start before it opens again.
    PauseAnimator->rebind();
    PauseAnimator->setTrigger("pauseon");
    // During a round the boosters are already away, since OnStartPress hid them. hidePause makes
    // the same test, so they do not return in mid-flight.
    if (!BadLogic::playing) Booster->setTrigger("BoosterOff");
}

void GUIManager::hidePause() {
    if (!BadLogic::playing) Booster->setTrigger("BoosterOn");
    PauseAnimator->setTrigger("pauseoff");
    gameTime().setScaleAndStep(1);
    BadLogic::pause = false;
    isPaused = false;
}

void GUIManager::ActivePauseBtn() {
    PauseBtn->interactable = true;
}

void GUIManager::LockPauseBtn() {
    PauseBtn->interactable = false;
}

// Leaves BadLogic::pause as it is: while it is true, a pending WaitToReshowBlack will not reopen
// the curtain that closes here.
void GUIManager::ClickToMenu() {
    BadLogic::isPlayCustomize = false;
    playClick();
    scoreEndGame->cancelItemCheck();
    MoreBlack->rebind();
    MoreBlack->setTrigger("On");
}

void GUIManager::_reset() {
    beginNewRound();
}

void GUIManager::OnEndGame() {
    hideButtonEject();
    BadLogic::playing = false;
    // Stays true under the end panel until beginNewRound clears it.
    BadLogic::pause = true;
    // The pause button may have been pressed in the very frame in which the countdown ran out.
    if (std::exchange(isPaused, false)) PauseObj->setActive(false);
    // The round may end while time is stopped by the pause menu, so normal speed is restored
    // before the panel is shown.
    gameTime().setScaleAndStep(1);
    showEndGame();
    missionControl->ShowMissioEndgame();
    // The countdown's first step may have made this call already. Repeating it is harmless because
    // it just hides objects.
    ControlManager->_OnEndGame();
}

void GUIManager::showEndGame() {
    MoreBlack->setTrigger("Finish");
    scoreEndGame->SHOW();
    setEndOfRoundLook(true);
    // The pause menu must not open over the end panel.
    LockPauseBtn();
}

void GUIManager::ClickAgain() {
    missionControl->hideMission();
    scoreEndGame->close();
    ScoreManager::Instance->HideNewBestAnimation();
    _titles->ResetBase();
    // The new round begins 0.1 seconds later and the curtain is told to open one second after
    // that, about 1.1 seconds in all.
    startRoutine(reshow());
}

Routine GUIManager::WaitToReshowBlack() {
    co_await seconds(kSecondsBeforeCurtainRests);
    // Once it is closing for the way home, nothing may open it again.
    if (!BadLogic::pause) MoreBlack->setTrigger("Off");
}

void GUIManager::onCreated() {
    preferences().setInt("cameraTarget", 0);
    preferences().setInt(kItemKey, 0);
    preferences().setInt(kPicksKey, 1);
    bonuscoins = 0;
    // The balance is loaded before UpdateTextCoin formats it; the other order would show an old
    // amount.
    CoinManager::GetCoin();
    UpdateTextCoin();
    BadLogic::playing = false;
    BadLogic::pause = false;
    LockPauseBtn();
}

void GUIManager::start() {
    // Set without testing for an earlier instance, so the screen that started last is the one
    // others reach.
    Instance = this;
    if (!BadLogic::isEditCustom) LoadGameShowMission();
    startRoutine(showBadgesSoon());
    panelUIGPL->setActive(true);
    disable_txtCountdown();
    scoreEndGame->object().setActive(false);
    PauseObj->setActive(false);
    startRoutine(showDecorations());
}

void GUIManager::onDestroyed() {
    BadLogic::playing = false;
    BadLogic::pause = false;
}

Routine GUIManager::showMissionSoon() {
    co_await seconds(kSecondsBeforeMission);
    missionControl->showMission();
}

Routine GUIManager::showDecorations() {
    co_await realSeconds(kSecondsBeforeDecorations);
    // The distance from the start of the list is the language's index, so the second language
    // gives 1 and shows decorations[1]. The current language must be in the list, as a failed
    // search would give an index one past the end.
    const auto language = std::ranges::find(languages(), localization().language()) - languages().begin();
    for (const auto& decoration : decorations[language]) decoration->setActive(true);
}

Routine GUIManager::reshow() {
    co_await seconds(kSecondsBeforeNewRound);
    beginNewRound();
    // beginNewRound has just cleared BadLogic::pause, so the curtain opens unless the game is
    // paused again within the wait.
    co_await WaitToReshowBlack();
}

// Shared by _reset and the end panel's way back, so it undoes the end look even when none was
// shown. click_Reset restores the speed of time and clears BadLogic::playing, which leaves the
// pause flag to be cleared here.
void GUIManager::beginNewRound() {
    disable_txtCountdown();
    missionControl->showMission();
    _loadmainscript->ShowStartOnDKM();
    BoosterManager::Instance->BoosterONNOW();
    ControlManager->click_Reset();
    setEndOfRoundLook(false);
    BadLogic::pause = false;
}

// Switches the three objects together, so the pause part of the HUD and the caption of the total
// are not left showing at once.
void GUIManager::setEndOfRoundLook(bool ended) {
    BlackPauseAni->setActive(!ended);
    ScoreTTXT->setActive(ended);
    spr->setActive(ended);
}

}  // namespace crumple
