#include "game/round/round_gui.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/economy/coin_wallet.h"
#include "game/round/end_panel.h"
#include "game/round/round_controller.h"
#include "game/shared/round_state.h"
#include "services/localization/localization.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr float kSecondsBeforeNewRound = 0.1f;

}  // namespace

CRUMPLE_COMPONENT(GUIManager);

void GUIManager::describe(Schema<GUIManager>& schema) {
    schema.field("panelUIGPL", &GUIManager::panelUIGPL).required();
    schema.field("goBtnEject", &GUIManager::goBtnEject).required();
    schema.field("txtCountdown", &GUIManager::txtCountdown).required();
    schema.field("txtCoinmain", &GUIManager::txtCoinmain).required();
    schema.field("ControlManager", &GUIManager::ControlManager).required();
    schema.field("scoreEndGame", &GUIManager::scoreEndGame).required();
    schema.action("UpdateTextCoin", &GUIManager::UpdateTextCoin);
    schema.action("ClickAgain", &GUIManager::ClickAgain);
}

void GUIManager::UpdateTextCoin() {
    txtCoinmain->text = formatThousands(CoinManager::coin);
}

void GUIManager::_PanelUIGPLStatus(bool status) {
    panelUIGPL->setActive(status);
}

void GUIManager::_Countdown(const std::string& text) {
    Object& digit = txtCountdown->object();
    if (!digit.activeSelf()) {
        ControlManager->_OnEndGame();
        digit.setActive(true);
    }
    digit.get<Animator>().rebind();
    txtCountdown->text = text;
}

void GUIManager::disable_txtCountdown() {
    txtCountdown->object().setActive(false);
}

void GUIManager::showButtonEject() {
    goBtnEject->setActive(true);
}

void GUIManager::hideButtonEject() {
    goBtnEject->setActive(false);
}

void GUIManager::_reset() {
    beginNewRound();
}

void GUIManager::OnEndGame() {
    hideButtonEject();
    BadLogic::playing = false;
    BadLogic::pause = true;
    gameTime().setScaleAndStep(1);
    showEndGame();
    ControlManager->_OnEndGame();
}

void GUIManager::showEndGame() {
    scoreEndGame->SHOW();
}

void GUIManager::ClickAgain() {
    startRoutine(reshow());
}

void GUIManager::onCreated() {
    preferences().setInt("cameraTarget", 0);
    CoinManager::GetCoin();
    UpdateTextCoin();
    BadLogic::playing = false;
    BadLogic::pause = false;
}

void GUIManager::start() {
    Instance = this;
    panelUIGPL->setActive(true);
    disable_txtCountdown();
    scoreEndGame->object().setActive(false);
}

Routine GUIManager::reshow() {
    scoreEndGame->HideAnimation();
    co_await realSeconds(kSecondsBeforeNewRound);
    beginNewRound();
}

void GUIManager::beginNewRound() {
    disable_txtCountdown();
    ControlManager->click_Reset();
    BadLogic::pause = false;
}

}  // namespace crumple
