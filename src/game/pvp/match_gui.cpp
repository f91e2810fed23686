/*
 * Runs the match's screen, from the coin count and the countdown to the end panel and the way out.
 * The BadLogic flags are cleared when it is created, switched to paused by OnEndGame and cleared
 * again on destruction. OnEndGame shows the panel at once but leaves the title to showTitle, which
 * waits for the own figure's result. Leaving through leaveTo settles the match first, then
 * disconnects, then changes scene.
 */
#include "game/pvp/match_gui.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/economy/advert_manager.h"
#include "game/economy/coin_wallet.h"
#include "game/pvp/match_controller.h"
#include "game/pvp/match_ragdoll.h"
#include "game/pvp/match_stake.h"
#include "game/pvp/match_state.h"
#include "game/pvp/match_title.h"
#include "game/shared/round_state.h"
#include "game/shell/music_player.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"
#include "services/multiplayer/multiplayer.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr Vec2 kTitlePosition{0, 256};
// The shortest wait, kept even if the result is known earlier.
constexpr float kSecondsBeforeTitle = 2;
constexpr int kLeastBonus = 100;
constexpr int kMostBonus = 199;

}  // namespace

CRUMPLE_COMPONENT(GUIManagerPVP);

void GUIManagerPVP::describe(Schema<GUIManagerPVP>& schema) {
    using Self = GUIManagerPVP;
    schema.field("panelUIGPL", &Self::panelUIGPL).required();
    schema.field("txtCountdown", &Self::txtCountdown).required();
    schema.field("txtCoinmain", &Self::txtCoinmain).required();
    schema.field("PlayerOverviewParent", &Self::PlayerOverviewParent).required();
    schema.field("PlayerNameParent", &Self::PlayerNameParent).required();
    schema.field("CameraButton", &Self::CameraButton).required();
    schema.field("leaveButton", &Self::leaveButton).required();
    schema.field("MoreBlack", &Self::MoreBlack).required().check(hasTriggers({"Finish"}));
    schema.field("spr", &Self::spr).required();
    schema.field("panelChild", &Self::panelChild).required();
    schema.field("TitlePanel", &Self::TitlePanel).required();
    schema.field("ResultPanel", &Self::ResultPanel).required();
    schema.field("FinishPanel", &Self::FinishPanel).required();
    schema.field("DoubleCoinBtn", &Self::DoubleCoinBtn).required();
    schema.field("_showWinLos", &Self::_showWinLos).required();
    schema.action("ClickDoubleCoin", &Self::ClickDoubleCoin);
    schema.action("ClickToMenu_Quit", &Self::ClickToMenu_Quit);
    schema.action("ClickLobby", &Self::ClickLobby);
}

void GUIManagerPVP::_PanelUIGPLStatus(bool status) {
    panelUIGPL->setActive(status);
}

void GUIManagerPVP::_Countdown(const std::string& text) {
    txtCountdown->text = text;
    txtCountdown->object().setActive(true);
    // Starts the label's animation over for each new text, even if the label was already showing.
    // The label is activated first.
    txtCountdown->object().get<Animator>().rebind();
}

void GUIManagerPVP::disable_txtCountdown() {
    txtCountdown->object().setActive(false);
}

void GUIManagerPVP::UpdateTextCoin() {
    txtCoinmain->text = formatThousands(CoinManager::coin);
}

void GUIManagerPVP::OnEndGame() {
    MoreBlack->setTrigger("Finish");
    Music::THIS().musicAudioSource->stop();
    // Silences what is still sounding before the popup's own sound, which would otherwise be cut
    // off with the rest.
    FXSound::THIS().silence();
    playSound(&FXSound::FinishPopup, 0);

    // From here body parts add no more points, even if the figures still move.
    BadLogic::playing = false;
    BadLogic::pause = true;
    // Puts time back to scale 1 before showTitle begins to count.
    gameTime().setScaleAndStep(1);

    for (const Ref<Object>& hidden : {PlayerOverviewParent, PlayerNameParent, CameraButton, leaveButton})
        hidden->setActive(false);
    for (Object* row : ResultPanel->children()) row->setActive(true);
    spr->setActive(true);
    FinishPanel->setActive(true);
    // Decided once, as the panel opens, so ClickDoubleCoin has to ask again.
    DoubleCoinBtn->interactable = rewardedVideoIsReady();
    startRoutine(showTitle());
}

void GUIManagerPVP::ClickDoubleCoin() {
    playClick();
    if (!rewardedVideoIsReady()) return;
    // Disabled before the video is asked for, so a second press cannot ask for another.
    DoubleCoinBtn->interactable = false;
    AdManager::Instance->ShowRewardedVideo();
    isDoublePVP = true;
}

void GUIManagerPVP::DoubleCoinCallback() {
    // In spite of the button's name this doubles nothing: it adds a random bonus between 100 and
    // 199 coins, whatever the match has paid.
    CoinManager::add(chance().integer(kLeastBonus, kMostBonus));
    UpdateTextCoin();
    FXSound::THIS().silence();
    playSound(&FXSound::Gift, 2);
}

void GUIManagerPVP::ClickLobby() {
    leaveTo(kLobbyScene);
}

void GUIManagerPVP::onCreated() {
    preferences().setInt("isItem", 0);
    preferences().setInt("numOpen", 1);
    // Has to come before UpdateTextCoin, which prints CoinManager::coin.
    CoinManager::GetCoin();
    UpdateTextCoin();
    BadLogic::playing = false;
    BadLogic::pause = false;
    panelChild->setLocalScale(endScreenScale(preferences().getFloat("scrensize")));
    TitlePanel->setLocalPosition(kTitlePosition);
}

void GUIManagerPVP::start() {
    // Set here and not in onCreated, so other scripts can reach the screen through Instance only
    // once it has started.
    Instance = this;
    isDoublePVP = false;
    _PanelUIGPLStatus(true);
    disable_txtCountdown();
}

// The flags are static and outlast the scene, so a value left set would be carried into the next
// one.
void GUIManagerPVP::onDestroyed() {
    // A match can be left in flight, or from its end panel.
    BadLogic::playing = false;
    BadLogic::pause = false;
}

void GUIManagerPVP::onBackground(bool away) {
    if (!away) return;
    // Taken on the way out, as the app may not come back; returning changes nothing. A cost of 50
    // from 200 coins is added as -50 and leaves 150.
    CoinManager::add(-MatchStake::departureCost(CoinManager::coin));
    UpdateTextCoin();
}

Routine GUIManagerPVP::showTitle() {
    co_await seconds(kSecondsBeforeTitle);
    // The title waits for the later of the two: a result after 1 second shows at 2, one after 3
    // seconds at 3.
    co_await until([] { return PlayerControlManagerPVP::Instance->playerMovement->hasResult(); });
    _showWinLos->StartFlipTitlePanel();
}

void GUIManagerPVP::leaveTo(const char* scene) {
    playClick();
    // Settled here because the controller's own handler, which does the same on a disconnection,
    // will not run.
    _showWinLos->settleOnLeaving();
    // With a scene on its way, the controller never hears of the disconnection, which would lead to the lobby.
    multiplayer().disconnect();
    world().loadScene(scene);
}

}  // namespace crumple
