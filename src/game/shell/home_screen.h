#pragma once

#include "engine/base/run_long.h"
#include "engine/scene/component.h"

namespace crumple {

class Animator;
class CheckShowCoin1;
class ColorPicker;
class InputField;
class LoadingScripts;
class Text;

/// The home screen's menu: leaving it for a panel and coming back, the back key, and its notices.
class HomeScripts final : public Component {
public:
    static void describe(Schema<HomeScripts>& schema);
    /// Set while a panel covers the menu, so that the back key does not open the exit panel over it.
    static inline RunLong<bool> isClickBackKey;

    /// Every panel that covers the menu calls these two.
    void leaveMenu();
    void backToMenu();

    void NotEnoughCoins();
    void PvPScene();
    void ShowBlackAnimation();

private:
    void onCreated() override;
    void update() override;

    void ShowExitPanel();
    void HideExitPanel() { closePanel(ExitPanel); }
    void HideErrorNetWorkPanel() { closePanel(ErrorNetWork); }
    void HideErrorCoinsPanel() { closePanel(ErrorCoins); }
    void closePanel(Ref<Animator> panel);
    void ExitYesBtn();
    void OffExit() { isClickBackKey = true; }
    void OnExit() { isClickBackKey = false; }
    void UpdateMapUnlock();
    void WorldClicked();
    void ShowLeaderBoard();
    void AchievementOn();
    void AchievementOff();
    void ConfirmRedeemBtn();
    Routine showPickerAgain();

    Ref<Text> VersionText;
    Ref<Object> MapUnlockOBJ;
    Ref<Text> MapUnlockTxt;
    Ref<Animator> StartAnimator;
    Ref<Animator> ExitPanel;
    Ref<Animator> ErrorNetWork;
    Ref<Animator> ErrorCoins;
    Ref<Animator> BlackArea;  ///< Behind the open colour picker.
    Ref<Animator> NotiAnimator;
    Ref<Animator> BlackMore;  ///< The curtain to the lobby.
    Ref<Object> PickColor;    ///< Holds the picker and its swatch.
    Ref<ColorPicker> _ColorPicker;
    Ref<LoadingScripts> _loadingscript;
    Ref<Animator> Achievment;  ///< The achievements' button.
    Ref<InputField> RedeemcodeInputField;
    Ref<CheckShowCoin1> coinDisplay;
    Ref<Task> pickerReturn;
};

}  // namespace crumple
