/*
 * Handlers, registered by name as schema actions, that take the round from its loading screen to
 * its menus. The end of loading leads either to the editor's panels or to the start and booster
 * menus, and the other handlers then show, hide or sound those menus as they are called.
 */
#include "game/round/menu_events.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "game/editor/editor_panels.h"
#include "game/round/round_gui.h"
#include "game/shared/round_state.h"
#include "game/shell/sound_bank.h"

namespace crumple {
namespace {

// Rebinding first puts the animator back in its initial state, so the entrance plays from its
// beginning whatever the menu was doing before. A menu that is switched off stays off.
void bringIn(Animator& menu, const std::string& trigger) {
    if (!menu.object().active()) return;
    menu.rebind();
    menu.setTrigger(trigger);
}

}  // namespace

CRUMPLE_COMPONENT(loadingmain);
CRUMPLE_COMPONENT(loadmaincheck);
CRUMPLE_COMPONENT(pauanimtion);

void loadingmain::describe(Schema<loadingmain>& schema) {
    schema.field("StartAnimator", &loadingmain::StartAnimator).required().check(hasTriggers({"mainon"}));
    schema.field("Booster", &loadingmain::Booster).required().check(hasTriggers({"BoosterOn"}));
    schema.field("isCustomize", &loadingmain::isCustomize);
    schema.action("ALoadingEnd", &loadingmain::ALoadingEnd);
    schema.action("APlaySound", &loadingmain::APlaySound);
}

Routine loadingmain::ALoadingEnd() {
    co_await endOfFrame();
    // While a custom map is being played, the editor's scene takes the same path as an ordinary
    // round and brings in the two menus below.
    if (isCustomize && !BadLogic::isPlayCustomize) {
        constexpr float kSecondsBeforeEditorPanels = 0.3f;
        // Real time, so a slowed or stopped game clock does not hold the panels back.
        co_await realSeconds(kSecondsBeforeEditorPanels);
        CustomizeGUI::Instance->ShowAllPanelCustomize();
        co_return;
    }
    bringIn(*StartAnimator, "mainon");
    bringIn(*Booster, "BoosterOn");
}

void loadingmain::APlaySound() {
    FXSound::THIS().silence();
    playClick(kClickBack);
}

void loadmaincheck::describe(Schema<loadmaincheck>& schema) {
    schema.action("APlaySound", &loadmaincheck::APlaySound);
    schema.action("ShowStartOn", &loadmaincheck::ShowStartOn);
    schema.action("ShowStartOFF", &loadmaincheck::ShowStartOFF);
    schema.action("ReActivePauseBtn", &loadmaincheck::ReActivePauseBtn);
}

void loadmaincheck::APlaySound() {
    if (!BadLogic::playing) playClick(kClickBack);
}

void loadmaincheck::ShowStartOn() {
    bringIn(object().get<Animator>(), "mainon");
}

void loadmaincheck::ShowStartOFF() {
    // No rebind here: the menu has to leave from the state it is in.
    object().get<Animator>().setTrigger("mainoff");
}

void loadmaincheck::ReActivePauseBtn() {
    if (GUIManager::Instance) GUIManager::Instance->ActivePauseBtn();
}

void pauanimtion::describe(Schema<pauanimtion>& schema) {
    schema.action("AAADisablethis", &pauanimtion::AAADisablethis);
}

void pauanimtion::AAADisablethis() {
    object().setActive(false);
}

}  // namespace crumple
