/*
 * Drives the bar of offers: a tap hides the bar and the main buttons and opens a panel, and
 * closing the panel brings both back. Coins go through charge, which either takes the whole price
 * or shows a notice and takes nothing. Videos go through requestVideo, which raises a request flag
 * that is paid when a rewarded video finishes, so no stock is added here at that point. Stocks
 * live in DataManager and finished tutorials in the preferences.
 */
#include "game/economy/boosters.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/advert_manager.h"
#include "game/economy/coin_wallet.h"
#include "game/economy/player_data.h"
#include "game/round/player_ragdoll.h"
#include "game/round/round_controller.h"
#include "game/round/round_gui.h"
#include "game/shared/round_state.h"
#include "game/shell/notice.h"
#include "game/shell/sound_bank.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr std::string_view kMagnetTutorialKey = "isTutMagnetDone";

// A vane and a magnet cost the same, since both are paid for through buyBooster.
constexpr int kBoosterPrice = 1000;
constexpr int kFewestTapsBetweenAdverts = 2;
constexpr int kMostTapsBetweenAdverts = 4;

/// Sets the request and tells that a video should be shown, if one is ready.
bool requestVideo(RunLong<bool>& request) {
    // Tested before the flag is raised: a flag set with no video to show would stay up and be paid
    // by some later video.
    if (!rewardedVideoIsReady()) return false;
    request = true;
    playClick();
    return true;
}

}  // namespace

CRUMPLE_COMPONENT(BoosterManager);

void BoosterManager::describe(Schema<BoosterManager>& schema) {
    using Self = BoosterManager;
    // The names in these checks are the triggers that the show and hide methods pass to openPanel
    // and closePanel, so a renamed trigger has to change in both places.
    schema.field("FreeCoins", &Self::FreeCoins).required().check(hasTriggers({"FreeCoinOn", "FreeCoinOff"}));
    schema.field("VaneTutorial", &Self::VaneTutorial).required().check(hasTriggers({"VaneTutOn", "VaneTutOff"}));
    schema.field("VaneBambooBuy", &Self::VaneBambooBuy).required().check(hasTriggers({"VaneBuyOn", "VaneBuyOff"}));
    schema.field("VaneUpgradeAnimator", &Self::VaneUpgradeAnimator)
        .required()
        .check(hasTriggers({"UpgradeOn", "UpgradeOff"}));
    schema.field("MagnetTutorial", &Self::MagnetTutorial)
        .required()
        .check(hasTriggers({"MagnetTutOn", "MagnetTutOff"}));
    schema.field("MagnetBuy", &Self::MagnetBuy).required().check(hasTriggers({"MagnetBuyOn", "MagnetBuyOff"}));
    schema.field("BoosterAnimator", &Self::BoosterAnimator).required().check(hasTriggers({"BoosterOn", "BoosterOff"}));
    schema.field("StartAnimator", &Self::StartAnimator).required().check(hasTriggers({"mainon", "mainoff"}));
    schema.field("NotiAnimator", &Self::NotiAnimator).required().check(isNotice);
    schema.field("FreeCoinsWatchBtn", &Self::FreeCoinsWatchBtn).required();
    schema.field("VaneWatchBtn", &Self::VaneWatchBtn).required();
    schema.field("MagnetTutorialWatchBtn", &Self::MagnetTutorialWatchBtn).required();
    schema.field("MagnetBuyWatchBtn", &Self::MagnetBuyWatchBtn).required();
    schema.field("VaneStatus", &Self::VaneStatus).required();
    schema.field("VaneNumberTxt", &Self::VaneNumberTxt).required();
    schema.field("UpgradeBtn", &Self::UpgradeBtn).required();
    schema.field("TickIcon", &Self::TickIcon).required();
    schema.field("MagnetBtn", &Self::MagnetBtn).required();
    schema.field("TickIconMagnet", &Self::TickIconMagnet).required();
    schema.field("lvtxt", &Self::lvtxt).required();
    schema.field("LevelIMG", &Self::LevelIMG).required();
    schema.field("PriceUpgardeTxt", &Self::PriceUpgardeTxt).required();
    schema.field("CoinIconIMG", &Self::CoinIconIMG).required();
    schema.field("lv", &Self::lv);
    // showLevel indexes this by level, from 0 to kTopLevel inclusive, so 4 upgrades need 5
    // pictures.
    schema.field("spriteLevel", &Self::spriteLevel).atLeast(kTopLevel + 1);

    schema.action("ACheckNumberVaneBamboo", &Self::ACheckNumberVaneBamboo);
    schema.action("SoundClicked", &Self::SoundClicked);
    schema.action("ClickedFreeCoins", &Self::ClickedFreeCoins);
    schema.action("ShowFreeCoinPanel", &Self::ShowFreeCoinPanel);
    schema.action("HideFreeCoinPanel", &Self::HideFreeCoinPanel);
    schema.action("WatchVideoForFreeCoins", &Self::WatchVideoForFreeCoins);
    schema.action("RequestFreeCoinsVideo", &Self::RequestFreeCoinsVideo);
    schema.action("ClickedVaneBamboo", &Self::ClickedVaneBamboo);
    schema.action("ShowVaneBambooPanelTutorial", &Self::ShowVaneBambooPanelTutorial);
    schema.action("HideVaneBambooPanelTutorial", &Self::HideVaneBambooPanelTutorial);
    schema.action("VaneTutDone", &Self::VaneTutDone);
    schema.action("ShowVaneBambooPanelBuy", &Self::ShowVaneBambooPanelBuy);
    schema.action("HideVaneBambooPanelBuy", &Self::HideVaneBambooPanelBuy);
    schema.action("BuyVane", &Self::BuyVane);
    schema.action("WatchVideoForVaneBamboo", &Self::WatchVideoForVaneBamboo);
    schema.action("ShowVaneBambooPanelUpgrade", &Self::ShowVaneBambooPanelUpgrade);
    schema.action("HideVaneBambooPanelUpgrade", &Self::HideVaneBambooPanelUpgrade);
    schema.action("UpgradeVane", &Self::UpgradeVane);
    schema.action("ClickedMagnet", &Self::ClickedMagnet);
    schema.action("ShowMagnetPanelTutorial", &Self::ShowMagnetPanelTutorial);
    schema.action("HideMagnetPanelTutorial", &Self::HideMagnetPanelTutorial);
    schema.action("MagnetTutDone", &Self::MagnetTutDone);
    schema.action("BuyMagnetTutorial", &Self::BuyMagnetTutorial);
    schema.action("WatchVideoForMagnetTutorial", &Self::WatchVideoForMagnetTutorial);
    schema.action("ShowMagnetPanelBuy", &Self::ShowMagnetPanelBuy);
    schema.action("HideMagnetPanelBuy", &Self::HideMagnetPanelBuy);
    schema.action("BuyMagnet", &Self::BuyMagnet);
    schema.action("WatchVideoForMagnetBuy", &Self::WatchVideoForMagnetBuy);
}

// Works everything out afresh from the stocks. With 2 vanes and no permanent one, the badge reads
// 2, the upgrade button shows and the tick is hidden. With the permanent vane, the tick replaces
// the badge whatever the count.
void BoosterManager::ACheckNumberVaneBamboo() {
    readLevel();
    const int vanes = DataManager::Instance->VaneBamboo;
    const bool permanent = ownsPermanentVane();
    VaneStatus->setActive(vanes > 0 && !permanent);
    VaneNumberTxt->text = std::to_string(vanes);
    UpgradeBtn->setActive(vanes > 0 || permanent);
    TickIcon->setActive(permanent);

    const bool hasMagnet = DataManager::Instance->Magnet > 0;
    const auto& ragdoll = PlayerControlManager::Instance->playerMovement;
    // Without a ragdoll the magnet is not equipped by this call, but the button below still shows
    // it as owned.
    if (hasMagnet && ragdoll) ragdoll->UseMagnet();
    // Locked while a magnet is in stock, so the bar does not offer a second one.
    MagnetBtn->interactable = !hasMagnet;
    TickIconMagnet->setActive(hasMagnet);
}

// Unlike showMenus, this brings in the booster bar alone and leaves the main buttons as they are.
void BoosterManager::BoosterONNOW() {
    BoosterAnimator->rebind();
    BoosterAnimator->setTrigger("BoosterOn");
}

void BoosterManager::WatchVideoForVaneAndMagnetCallBack() {
    // A request left by a skipped video may be paid under the end panel, where the menus have no place.
    if (!BadLogic::pause) showMenus();
}

void BoosterManager::SoundClicked() {
    playClick(kClickPopup);
}

void BoosterManager::ClickedFreeCoins() {
    // Counts first, then compares: with RandomTurn at 2, the first two taps pass, and the third
    // resets the count and asks for an interstitial. The panel opens in either case.
    if (++countClickFreeCoins > RandomTurn) {
        countClickFreeCoins = 0;
        AdManager::Instance->ShowInsterstital();
    }
    hideMenus();
    ShowFreeCoinPanel();
}

void BoosterManager::ShowFreeCoinPanel() {
    openPanel(*FreeCoins, "FreeCoinOn", FreeCoinsWatchBtn.get());
}

void BoosterManager::HideFreeCoinPanel() {
    closePanel(*FreeCoins, "FreeCoinOff");
}

// Closes the panel even if no video was ready. Closing it already brings the menus back, which is
// why the request passes no callback for that.
void BoosterManager::WatchVideoForFreeCoins() {
    RequestFreeCoinsVideo();
    HideFreeCoinPanel();
}

void BoosterManager::RequestFreeCoinsVideo() {
    if (requestVideo(isWatchVideoForFreeCoins)) AdManager::Instance->ShowRewardedVideo();
}

void BoosterManager::ClickedMagnet() {
    hideMenus();
    // Reads 0 until MagnetTutDone has run, so closing the tutorial by itself does not stop it from
    // opening again.
    preferences().getInt(kMagnetTutorialKey) != 0 ? ShowMagnetPanelBuy() : ShowMagnetPanelTutorial();
}

void BoosterManager::ShowMagnetPanelTutorial() {
    openPanel(*MagnetTutorial, "MagnetTutOn", MagnetTutorialWatchBtn.get());
}

void BoosterManager::HideMagnetPanelTutorial() {
    closePanel(*MagnetTutorial, "MagnetTutOff");
}

// Records the tutorial and does no more: unlike VaneTutDone, it neither closes the panel nor gives
// a free booster.
void BoosterManager::MagnetTutDone() {
    markSeen(kMagnetTutorialKey);
}

void BoosterManager::BuyMagnetTutorial() {
    // When the coins fall short the panel stays open, and charge has already shown the notice.
    if (!buyBooster()) return;
    DataManager::Instance->AddMagnet(1);
    HideMagnetPanelTutorial();
}

void BoosterManager::WatchVideoForMagnetTutorial() {
    watchVideo(isWatchVideoForMagnetTutorial, *MagnetTutorial, "MagnetTutOff");
}

void BoosterManager::ShowMagnetPanelBuy() {
    openPanel(*MagnetBuy, "MagnetBuyOn", MagnetBuyWatchBtn.get());
}

void BoosterManager::HideMagnetPanelBuy() {
    closePanel(*MagnetBuy, "MagnetBuyOff");
}

void BoosterManager::BuyMagnet() {
    if (!buyBooster()) return;
    DataManager::Instance->AddMagnet(1);
    HideMagnetPanelBuy();
}

void BoosterManager::WatchVideoForMagnetBuy() {
    watchVideo(isWatchVideoForMagnet, *MagnetBuy, "MagnetBuyOff");
}

void BoosterManager::onCreated() {
    // Drawn once for the life of the component, so the spacing of the interstitials stays the same
    // from one to the next.
    RandomTurn = chance().integer(kFewestTapsBetweenAdverts, kMostTapsBetweenAdverts);
}

// Undoes hideMenus. A path that hides the menus has to end here, through closePanel or watchVideo,
// or the player is left without buttons.
void BoosterManager::showMenus() {
    BoosterAnimator->setTrigger("BoosterOn");
    StartAnimator->setTrigger("mainon");
}

void BoosterManager::hideMenus() {
    BoosterAnimator->setTrigger("BoosterOff");
    StartAnimator->setTrigger("mainoff");
}

void BoosterManager::openPanel(Animator& panel, const char* trigger, Button* watchButton) {
    playClick();
    panel.setTrigger(trigger);
    // Readiness is read once, on opening: a video that loads while the panel is up does not enable
    // the button. Panels without a video offer pass no button.
    if (watchButton) watchButton->interactable = rewardedVideoIsReady();
}

void BoosterManager::closePanel(Animator& panel, const char* trigger) {
    panel.setTrigger(trigger);
    showMenus();
}

// Fires the panel's trigger directly, because closePanel would bring the menus back before the
// video. If the video is skipped or fails, the callback restores them. If it finishes, AdManager
// drops the callback, so the menus have to come back with the payout, through
// WatchVideoForVaneAndMagnetCallBack.
void BoosterManager::watchVideo(RunLong<bool>& request, Animator& panel, const char* trigger) {
    panel.setTrigger(trigger);
    if (requestVideo(request)) {
        AdManager::Instance->ShowRewardedVideo(*this, [this] { showMenus(); });
    } else {
        // With no video to wait for, nothing else would bring the menus back.
        showMenus();
    }
}

// Callers hand over the goods on true and must stop on false, when the balance is unchanged. The
// price is expected to be positive, as it is negated to make the deduction.
bool BoosterManager::charge(int price) {
    if (!CoinManager::CheckBuy(price)) {
        showNotice(*NotiAnimator, "Not enough coins");
        return false;
    }
    CoinManager::add(-price);
    GUIManager::Instance->UpdateTextCoin();
    return true;
}

void BoosterManager::markSeen(std::string_view tutorial) {
    preferences().setInt(tutorial, 1);
    // Written out at once, so a tutorial that has been finished is not offered again if the game
    // ends abruptly.
    preferences().flush();
}

bool BoosterManager::buyBooster() {
    if (!charge(kBoosterPrice)) return false;
    // The click sounds after payment has gone through, so a refused purchase gives just the
    // notice.
    SoundClicked();
    return true;
}

}  // namespace crumple
