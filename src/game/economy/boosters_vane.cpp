/*
 * Covers the vane's part of the bar: choosing its panel, handing out vanes and raising the upgrade
 * level. The level is kept in the preferences, with lv as a working copy that UpgradeVane reloads
 * before use. Each vane given or sold here is followed by RecheckVaneBamBoo, so the round takes
 * notice of the new stock.
 */
#include "game/economy/boosters.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/player_data.h"
#include "game/round/round_controller.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr std::string_view kLevelKey = "LevelVane";
constexpr std::string_view kVaneTutorialKey = "isTutVaneDone";

/// The step up from a level, and the text that describes the level itself.
struct VaneUpgrade {
    int price;
    float seconds;
    const char* levelText;
};
// Indexed by the current level: leaving level 0 costs 1000 and adds 2 seconds, and leaving level 3
// costs 10000 and adds 3. The whole climb costs 18000 and adds 9 seconds.
constexpr VaneUpgrade kUpgrades[] = {
    {1000, 2, "Level1Now"}, {2000, 2, "Level2Now"}, {5000, 2, "Level3Now"}, {10000, 3, "Level4Now"}};
static_assert(std::size(kUpgrades) == BoosterManager::kTopLevel);

}  // namespace

void BoosterManager::ClickedVaneBamboo() {
    hideMenus();
    // Ownership is tested before the tutorial flag, so a player who already has a vane goes
    // straight to the upgrades.
    if (DataManager::Instance->VaneBamboo > 0 || ownsPermanentVane()) {
        ShowVaneBambooPanelUpgrade();
    } else if (preferences().getInt(kVaneTutorialKey) == 0) {
        ShowVaneBambooPanelTutorial();
    } else {
        ShowVaneBambooPanelBuy();
    }
}

void BoosterManager::ShowVaneBambooPanelTutorial() {
    openPanel(*VaneTutorial, "VaneTutOn");
}

void BoosterManager::HideVaneBambooPanelTutorial() {
    closePanel(*VaneTutorial, "VaneTutOff");
}

void BoosterManager::VaneTutDone() {
    HideVaneBambooPanelTutorial();
    SoundClicked();
    // A repeated call still closes the panel but gives no second free vane.
    if (preferences().getInt(kVaneTutorialKey) != 0) return;
    markSeen(kVaneTutorialKey);
    DataManager::Instance->AddVaneBamboo(1);
    PlayerControlManager::Instance->RecheckVaneBamBoo();
}

void BoosterManager::ShowVaneBambooPanelBuy() {
    openPanel(*VaneBambooBuy, "VaneBuyOn", VaneWatchBtn.get());
}

void BoosterManager::HideVaneBambooPanelBuy() {
    closePanel(*VaneBambooBuy, "VaneBuyOff");
}

void BoosterManager::BuyVane() {
    if (!buyBooster()) return;
    DataManager::Instance->AddVaneBamboo(1);
    HideVaneBambooPanelBuy();
    PlayerControlManager::Instance->RecheckVaneBamBoo();
}

void BoosterManager::WatchVideoForVaneBamboo() {
    watchVideo(isWatchVideoForVane, *VaneBambooBuy, "VaneBuyOff");
}

void BoosterManager::ShowVaneBambooPanelUpgrade() {
    showLevel();
    openPanel(*VaneUpgradeAnimator, "UpgradeOn");
}

void BoosterManager::HideVaneBambooPanelUpgrade() {
    closePanel(*VaneUpgradeAnimator, "UpgradeOff");
}

void BoosterManager::UpgradeVane() {
    readLevel();
    // The range is tested before charge, so a finished or invalid level costs nothing and never
    // indexes the table.
    if (lv < 0 || lv >= kTopLevel || !charge(kUpgrades[lv].price)) return;
    DataManager::Instance->AddTimeFlying(kUpgrades[lv].seconds);
    // Raises lv as it stores it, so the seconds had to be taken from the table first. From level 3
    // this stores 4 and the completion sound plays.
    preferences().setInt(kLevelKey, ++lv);
    playSound(lv < kTopLevel ? &FXSound::Upgrade : &FXSound::UpgradeComplete);
    showLevel();
}

void BoosterManager::showLevel() {
    if (lv < 0 || lv > kTopLevel) return;
    LevelIMG->image = spriteLevel[lv];
    if (lv < kTopLevel) {
        lvtxt->text = tr(kUpgrades[lv].levelText);
        PriceUpgardeTxt->text = formatThousands(kUpgrades[lv].price);
    } else {
        lvtxt->text = tr("LevelMaxNow");
        PriceUpgardeTxt->text = tr("Fulled");
        // The coin icon goes away at the top level, so the label moves to its parent's origin.
        PriceUpgardeTxt->object().setLocalPosition({});
        CoinIconIMG->setActive(false);
    }
}

void BoosterManager::readLevel() {
    lv = preferences().getInt(kLevelKey);
}

}  // namespace crumple
