#pragma once

#include <string>

#include "engine/scene/component.h"

namespace crumple {

class Animator;
class PlayerControlManager;
class ScoreEndGame;
class Text;

/// The screen of a round: the coin counter, the panel before the launch, the countdown and the way to the end panel.
class GUIManager final : public Component {
public:
    static void describe(Schema<GUIManager>& schema);
    static inline Ref<GUIManager> Instance;

    void UpdateTextCoin();
    void _PanelUIGPLStatus(bool status);
    void _Countdown(const std::string& text);
    void disable_txtCountdown();
    void showButtonEject();
    void hideButtonEject();

    /// Ends a launch that scored nothing: a new round begins without the end panel.
    void _reset();
    void OnEndGame();
    void showEndGame();
    void ClickAgain();

private:
    void onCreated() override;
    void start() override;

    Routine reshow();
    /// Resets the round and gives back the whole screen before the launch.
    void beginNewRound();

    Ref<Object> panelUIGPL;  ///< The controls before the launch.
    Ref<Object> goBtnEject;
    Ref<Text> txtCountdown;
    Ref<Text> txtCoinmain;
    Ref<PlayerControlManager> ControlManager;
    Ref<ScoreEndGame> scoreEndGame;
};

}  // namespace crumple
