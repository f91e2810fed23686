#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace crumple {

class Animator;
class CharacterSelectManagerPVP;
class InputField;
class Text;

/// The frame of the lobby: the coins, the redeem code, the ways home and to a fresh lobby, and the reminder to come
/// back.
class GUIPvPManager final : public Component {
public:
    static void describe(Schema<GUIPvPManager>& schema);
    static inline Ref<GUIPvPManager> Instance;

    void BackHomeScene();
    void RefeshBtn();
    void ConfirmRedeemBtn();
    /// Has the character cards refresh their lock marks in a moment.
    Routine delayShow();
    void PlaySoundOn();
    void PlaySoundOff();

private:
    void onCreated() override { EnableCamera(); }
    void start() override;

    /// Fits the panels to the screen's shape.
    void EnableCamera();
    void showCoins();
    static void ScheduleCustom();

    Ref<Text> CoinTxt;
    Ref<Object> CoinHubObj;
    std::vector<Ref<Object>> Panels;
    Ref<Object> RefeshOBJ;
    Ref<Animator> LoadingPanel;  ///< The curtain, which loads the home screen once it has closed.
    Ref<CharacterSelectManagerPVP> characters;

    Ref<InputField> RedeemcodeInputField;
    Ref<Text> redeemCoinTxt;
    Ref<Animator> NotiAnimator;
};

/// Loads the lobby again after a moment.
class RefeshPVP final : public Component {
private:
    void start() override { startRoutine(returnToLobby()); }
    Routine returnToLobby();
};

}  // namespace crumple
