#pragma once

#include <string>
#include <vector>

#include "engine/base/run_long.h"
#include "engine/scene/component.h"

namespace crumple {

class Animator;
class Button;
class CharacterSelectManager;
class CheckShowCoin1;
class InputField;
class MissionControl;
class PlayerControlManager;
class PropsSelectManager;
class ScoreEndGame;
class Text;
class VehicleSelectManager;
class loadmaincheck;
class titlesanimation;

/// The screen of a round: the HUD, the pause menu, the way to the end panel and back, and the special items' rewards.
class GUIManager final : public Component {
public:
    static void describe(Schema<GUIManager>& schema);
    static inline Ref<GUIManager> Instance;

    // The HUD.
    void UpdateTextCoin();
    void LoadGameShowMission();
    void _PanelUIGPLStatus(bool status);
    void _Countdown(const std::string& text);
    void disable_txtCountdown();
    void showButtonEject();
    void hideButtonEject();
    /// Opens the props chooser.
    void OnClick_Props();

    // The cards' badges, the redeem panel and the leaderboards.
    void UpdateStatusVehicle();
    void UpdateStatusCharacter();
    void ConfirmRedeemBtn();
    void ACheckGameCenter();

    // The pause menu.
    void showPause();
    void hidePause();
    void ActivePauseBtn();
    void LockPauseBtn();
    void ClickToMenu();

    // From one round to the next.
    /// Gives up the launch: a new round begins without the end panel.
    void _reset();
    void OnEndGame();
    void showEndGame();
    void ClickAgain();
    Routine WaitToReshowBlack();

    // What a special item's dialogue pays for a finished video.
    void DiamondFeedback1();
    void DiamondFeedback2();
    void DiamondFeedback3();
    void DiscountFeedBack();
    /// Gives the end panel back after a reward dialogue.
    void RestartPanel();

    // The pick game.
    void ShowBonusGame();
    /// Counts and pays one pick.
    void ClickBonus();
    static inline RunLong<int> bonuscoins;  ///< What the last pick won.
    static inline RunLong<int> picks;       ///< Left after the last pick.

    bool isPaused = false;

private:
    void onCreated() override;
    void start() override;
    void onDestroyed() override;

    Routine showMissionSoon();
    Routine showDecorations();
    Routine showBadgesSoon();
    Routine reshow();
    /// Resets the round and gives back the whole screen before the launch.
    void beginNewRound();
    void setEndOfRoundLook(bool ended);

    void payDiamond(int coins);
    void showerCoins();
    Routine finishPicks(int lastWin);
    void EndBonusGame();

    Ref<Object> panelUIGPL;  ///< The controls before the launch.
    Ref<Object> goBtnEject;
    Ref<Text> txtCountdown;
    Ref<Text> txtCoinmain;
    Ref<PlayerControlManager> ControlManager;
    Ref<MissionControl> missionControl;
    Ref<loadmaincheck> _loadmainscript;  ///< On the start menu.
    Ref<Animator> Booster;
    Ref<Animator> MoreBlack;                            ///< The scene's curtain.
    std::vector<std::vector<Ref<Object>>> decorations;  ///< For each of `languages()`, what shows in it alone.

    Ref<VehicleSelectManager> vehicleSelect;
    Ref<CharacterSelectManager> characterSelect;
    Ref<PropsSelectManager> propsleSelect;
    Ref<Object> statusVehicle, statusCharacter;  ///< Badges for the locked cards that the balance covers.
    Ref<Text> textStatus, textStatusCharacter;

    Ref<InputField> RedeemcodeInputField;
    Ref<Animator> NotiAnimator;
    Ref<CheckShowCoin1> checkCoinShow;

    Ref<Button> PauseBtn;
    Ref<Object> PauseObj;
    Ref<Animator> PauseAnimator;

    Ref<ScoreEndGame> scoreEndGame;
    Ref<titlesanimation> _titles;
    Ref<Object> BlackPauseAni;  ///< The part of the HUD that makes way for the end panel.
    Ref<Object> ScoreTTXT;      ///< The caption of the total.
    Ref<Object> spr;            ///< Pales the map behind the end panel.

    Ref<Object> CanvasBonus;
    Ref<Text> BonusInfo;         ///< Picks made.
    Ref<Text> BonusInfoRemaing;  ///< Out of how many.
    int countClickBonus = 0;
    int totalWinning = 0;
};

}  // namespace crumple
