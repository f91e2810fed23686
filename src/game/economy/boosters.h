#pragma once

#include <vector>

#include "engine/base/run_long.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace crumple {

class Animator;
class Button;
class Image;
class Text;

/// The bar of offers before a launch, and its panels: vanes and their upgrades, magnets and free coins.
class BoosterManager final : public Component {
public:
    static void describe(Schema<BoosterManager>& schema);
    static inline Ref<BoosterManager> Instance;

    // Each asks for its reward when the next rewarded video finishes.
    static inline RunLong<bool> isWatchVideoForFreeCoins;
    static inline RunLong<bool> isWatchVideoForVane;
    static inline RunLong<bool> isWatchVideoForMagnet;
    static inline RunLong<bool> isWatchVideoForMagnetTutorial;

    // The bar.
    /// Shows the stocks, and equips a magnet if there is one.
    void ACheckNumberVaneBamboo();
    void BoosterONNOW();
    void WatchVideoForVaneAndMagnetCallBack();
    void SoundClicked();

    // Free coins.
    void ClickedFreeCoins();
    void ShowFreeCoinPanel();
    void HideFreeCoinPanel();
    void WatchVideoForFreeCoins();
    /// The same, leaving the panel open.
    void RequestFreeCoinsVideo();

    // Vanes.
    void ClickedVaneBamboo();
    void ShowVaneBambooPanelTutorial();
    void HideVaneBambooPanelTutorial();
    void VaneTutDone();
    void ShowVaneBambooPanelBuy();
    void HideVaneBambooPanelBuy();
    void BuyVane();
    void WatchVideoForVaneBamboo();
    void ShowVaneBambooPanelUpgrade();
    void HideVaneBambooPanelUpgrade();
    void UpgradeVane();

    // Magnets.
    void ClickedMagnet();
    void ShowMagnetPanelTutorial();
    void HideMagnetPanelTutorial();
    void MagnetTutDone();
    void BuyMagnetTutorial();
    void WatchVideoForMagnetTutorial();
    void ShowMagnetPanelBuy();
    void HideMagnetPanelBuy();
    void BuyMagnet();
    void WatchVideoForMagnetBuy();

    /// The highest level of the vane's upgrades.
    static constexpr int kTopLevel = 4;

private:
    void onCreated() override;
    void start() override { Instance = this; }

    void showMenus();
    void hideMenus();
    void openPanel(Animator& panel, const char* trigger, Button* watchButton = nullptr);
    void closePanel(Animator& panel, const char* trigger);
    /// Leaves the screen bare for a video, until it has ended in any way.
    void watchVideo(RunLong<bool>& request, Animator& panel, const char* trigger);
    /// Takes the coins, or tells the player that they have too few.
    bool charge(int price);
    bool buyBooster();
    static void markSeen(std::string_view tutorial);
    void readLevel();
    void showLevel();

    Ref<Animator> FreeCoins, VaneTutorial, VaneBambooBuy, VaneUpgradeAnimator, MagnetTutorial, MagnetBuy;
    Ref<Animator> BoosterAnimator;
    Ref<Animator> StartAnimator;  ///< The main buttons.
    Ref<Animator> NotiAnimator;
    Ref<Button> FreeCoinsWatchBtn, VaneWatchBtn, MagnetTutorialWatchBtn, MagnetBuyWatchBtn;

    Ref<Object> VaneStatus;  ///< The badge with the number of vanes.
    Ref<Text> VaneNumberTxt;
    Ref<Object> UpgradeBtn;
    Ref<Object> TickIcon;  ///< Marks the permanent vane.
    Ref<Button> MagnetBtn;
    Ref<Object> TickIconMagnet;

    int lv = 0;
    Ref<Text> lvtxt;
    Ref<Image> LevelIMG;
    std::vector<Picture> spriteLevel;
    Ref<Text> PriceUpgardeTxt;
    Ref<Object> CoinIconIMG;

    int countClickFreeCoins = 0;
    int RandomTurn = 0;  ///< Taps on the free coins between two interstitials.
};

}  // namespace crumple
