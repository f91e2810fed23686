#pragma once

#include <string>
#include <vector>

#include "engine/base/run_long.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "services/localization/localization.h"

namespace crumple {

class AchievemenManager;
class Animator;
class Button;
class HomeScripts;
class OptionControl;
class Text;

/// A goal for one of the player's lifetime totals.
struct Achievement {
    static void describe(Schema<Achievement>& schema);
    /// In the order in which the list shows them.
    enum class State { claimable, inProgress, collected };

    float progress() const;
    /// What has been collected is stored by the index in the table.
    State state(int index) const;

    TextKey infor1;   ///< Its name.
    TextKey infor2;   ///< What it counts.
    std::string key;  ///< The preference that holds the total.
    int money = 0;
    int totalProgress = 0;
};

/// A row of the list. The press on its button pays; the animation that follows only shows it.
class AchiementItem final : public Component {
public:
    static void describe(Schema<AchiementItem>& schema);

    void SetValueAchi(int id, const Achievement& achievement);
    Routine OnClickMoney();
    void ADoneNow();
    void DisActiveBtn();

private:
    void onCreated() override;
    void showState(Achievement::State state);

    Ref<Text> text_infor;
    Ref<Text> text_Money;
    Ref<Text> text_Name;
    Ref<Button> btn_Money;
    Ref<Object> DoneAchi;
    Ref<Object> BorderAchi;  ///< Highlights a claimable row.
    int Id = 0;
    int Money = 0;
};

/// The table of achievements, and the list that shows it as it stood when the screen opened.
class Achievements final : public Component {
public:
    static void describe(Schema<Achievements>& schema);
    /// The home screen's curtain waits for the rows.
    static inline RunLong<bool> isLoadDone;

    void UpdateTextCoin();
    int countClaimable() const;

private:
    void onCreated() override { isLoadDone = false; }
    void start() override { UpdateAchi(); }

    void UpdateAchi();
    void Instantiate_itemAchi(int index);
    void OnClickBack();
    void ASetActiveFalse();

    Ref<Text> TextCoin;
    Ref<Object> panel_AchiScroll;
    Template AchievementItem;
    std::vector<Achievement> achi;
    Ref<AchievemenManager> _achievementManager;
};

/// Opens and closes the list, and counts the claimable achievements on its button's badge.
class AchievemenManager final : public Component {
public:
    static void describe(Schema<AchievemenManager>& schema);

    void ShowAchievement();
    void HideAchievement();
    void LoadAchi() { startRoutine(LoadDataGame()); }
    void LoadDataGameNow();

private:
    void start() override { LoadDataGameNow(); }

    Routine LoadDataGame();
    void PlaySoundShow();
    void PlaySoundHide();

    Ref<Object> RedCircle;
    Ref<Text> Text_Achi;
    Ref<Achievements> panel_Achi;
    Ref<Animator> AchievementAni;
    Ref<OptionControl> _OptionControl;
    Ref<HomeScripts> home;
};

}  // namespace crumple
