#pragma once

#include <string>

#include "engine/base/run_long.h"
#include "engine/scene/component.h"

namespace crumple {

class Animator;
class Button;
class PlayerShowWinLose;
class Text;

/// The screen of a match: the countdown, the coins, the end panel and the ways out.
class GUIManagerPVP final : public Component {
public:
    static void describe(Schema<GUIManagerPVP>& schema);
    static inline Ref<GUIManagerPVP> Instance;
    /// Asks for `DoubleCoinCallback` when the next rewarded video finishes.
    static inline RunLong<bool> isDoublePVP;

    void _PanelUIGPLStatus(bool status);
    void _Countdown(const std::string& text);
    void disable_txtCountdown();
    void UpdateTextCoin();
    void OnEndGame();

    void ClickDoubleCoin();
    void DoubleCoinCallback();
    void ClickToMenu_Quit() { leaveTo("Home"); }
    void ClickLobby();

private:
    void onCreated() override;
    void start() override;
    void onDestroyed() override;
    /// Leaving the app during a match costs half the coins.
    void onBackground(bool away) override;

    Routine showTitle();
    void leaveTo(const char* scene);

    Ref<Object> panelUIGPL;  ///< What shows only until the launch button is pressed.
    Ref<Text> txtCountdown;
    Ref<Text> txtCoinmain;
    Ref<Object> PlayerOverviewParent;
    Ref<Object> PlayerNameParent;
    Ref<Object> CameraButton;
    Ref<Object> leaveButton;  ///< The way out in play, which the end panel's own ways out replace.

    Ref<Animator> MoreBlack;
    Ref<Object> spr;         ///< The banner behind the title.
    Ref<Object> panelChild;  ///< Scaled to the screen's shape.
    Ref<Object> TitlePanel;
    Ref<Object> ResultPanel;
    Ref<Object> FinishPanel;
    Ref<Button> DoubleCoinBtn;
    Ref<PlayerShowWinLose> _showWinLos;
};

}  // namespace crumple
