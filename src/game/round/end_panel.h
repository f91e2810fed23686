#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/run_long.h"
#include "engine/scene/component.h"

namespace crumple {

class Animator;
class Button;
class Text;

/// The panel that closes a scored round. It offers double coins, and opens the dialogue of a special item.
class ScoreEndGame final : public Component {
public:
    static void describe(Schema<ScoreEndGame>& schema);
    /// Asks for double coins when the next rewarded video finishes.
    static inline RunLong<bool> isDoubleCoin;

    void SetScore(std::span<const std::string> texts);
    void SHOW();
    /// Puts the panel and all that it has started away, for the next round.
    void close();
    void HideAnimation();
    void ResetAnimationParameters();
    /// Stops the game's time, unless something has needed it since the panel opened.
    void endShow();
    /// Lets the game's time run until the panel next opens.
    void keepTimeRunning();

    Routine ACheckNewRecord();
    void ACheckAchievement();
    void PlaySoundBtn();
    void CreateParticle() { showParticles(true); }
    void DisableParticle() { showParticles(false); }

    /// Opens the dialogue of the special item that was picked up, if any.
    void ACheckGetItem();
    /// Leaves the item for the next time that the panel opens.
    void cancelItemCheck() { itemCheckDue = false; }
    /// Swaps the screen's popups for the backdrop of a reward dialogue, or back.
    void showItemStage(bool shown);
    void ShowLoadingNow();

    void DoubleCoinCall();
    void DoubleCoinCallBack();
    void ResetDoubleCoinText();

private:
    void onCreated() override;

    void showParticles(bool shown);
    void offerDoubleCoins();

    Ref<Animator> anim;
    std::vector<Ref<Text>> TEXTS;  ///< The lines of the tally; the first is the coins.
    Ref<Text> txtTotal;
    Ref<Object> ParticleObj, ParticleObj2, ParticleObj3;
    bool timeIsNeeded = false;
    bool itemCheckDue = false;

    Ref<Button> DoubleCoinBtn;
    Ref<Object> TextLastEarn;   ///< Holds the next two.
    Ref<Text> TextLastEarnTxt;  ///< The coins before they were doubled.
    Ref<Text> TextDoubleTxt;

    Ref<Object> FinishPopup, StartObj, MissionObj, BoosterObj;  ///< What makes way for a dialogue.
    Ref<Object> TransitionObj, Par1, Par2, Par3;                ///< What comes with one.
    Ref<Animator> BlackArea;                                    ///< Darkens the screen for a moment, at each swap.

    Ref<Object> LoadingHome;
    Ref<Object> MoreBlack;
    Ref<Object> MoreBlackFinish;
};

}  // namespace crumple
