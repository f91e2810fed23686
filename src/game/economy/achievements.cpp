/*
 * Lists the achievements, pays out their rewards and shows on a badge how many can be claimed.
 * Progress and collected marks live in the preferences, and each state is worked out from them
 * when needed. The panel spawns one row per achievement; a claimed row marks and pays itself, then
 * refreshes the panel's coin total. The manager opens and closes the panel and recounts the badge
 * on closing.
 */
#include "game/economy/achievements.h"

#include "engine/animation/animator.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/economy/coin_wallet.h"
#include "game/shell/home_options.h"
#include "game/shell/home_screen.h"
#include "game/shell/sound_bank.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

using State = Achievement::State;

constexpr float kSecondsBeforeRowLeaves = 0.5f;
constexpr float kSecondsBeforeBadge = 1;
constexpr int kCoinSounds = 3;

// Index 3 gives "Achi3". The index is the position in achi, so reordering that list would move the
// saved marks to other achievements.
std::string collectedKey(int index) {
    return "Achi" + std::to_string(index);
}

}  // namespace

CRUMPLE_COMPONENT(AchiementItem);
CRUMPLE_COMPONENT(Achievements);
CRUMPLE_COMPONENT(AchievemenManager);

void Achievement::describe(Schema<Achievement>& schema) {
    schema.field("infor1", &Achievement::infor1).required();
    schema.field("infor2", &Achievement::infor2).required();
    schema.field("key", &Achievement::key).required();
    schema.field("money", &Achievement::money).required().positive();
    // A positive total keeps an achievement with zero progress from counting as claimable.
    schema.field("totalProgress", &Achievement::totalProgress).required().positive();
}

float Achievement::progress() const {
    return preferences().getFloat(key);
}

// The collected mark is tested first, so a paid achievement stays collected whatever its progress.
// Otherwise, with a total of 10, a progress of 9 is in progress and 10 is claimable.
State Achievement::state(int index) const {
    if (preferences().getFloat(collectedKey(index)) != 0) return State::collected;
    return progress() >= static_cast<float>(totalProgress) ? State::claimable : State::inProgress;
}

void AchiementItem::describe(Schema<AchiementItem>& schema) {
    using Self = AchiementItem;
    schema.field("text_infor", &Self::text_infor).required();
    schema.field("text_Money", &Self::text_Money).required();
    schema.field("text_Name", &Self::text_Name).required();
    schema.field("btn_Money", &Self::btn_Money).required();
    schema.field("DoneAchi", &Self::DoneAchi).required();
    schema.field("BorderAchi", &Self::BorderAchi).required();
    schema.action("OnClickMoney", &Self::OnClickMoney);
    schema.action("ADoneNow", &Self::ADoneNow);
    schema.action("DisActiveBtn", &Self::DisActiveBtn);
}

void AchiementItem::onCreated() {
    // In a language that is read from right to left, the row is too: the trophy at the right, the reward at the left.
    if (localization().language() != "Arabic") return;
    for (Object* part : object().findChild("plate")->children()) {
        // Negating x mirrors a part about the plate's origin: (30, 5) becomes (-30, 5).
        part->setLocalPosition(part->localPosition() * Vec2(-1, 1));
        // Centred labels read the same either way and keep their alignment.
        if (Text* label = part->find<Text>(); label && label->align != Align::centre)
            label->align = label->align == Align::left ? Align::right : Align::left;
    }
}

void AchiementItem::SetValueAchi(int id, const Achievement& achievement) {
    Id = id;
    Money = achievement.money;
    text_Money->text = formatThousands(Money);
    // The name is set before the description, which is composed from it.
    text_Name->text = tr(achievement.infor1.key);
    // Progress is capped at the total, so 12 of 10 reads 10/10. The format drops trailing zeros:
    // 3.0 prints as 3.
    text_infor->text = fmt::format("{} <color=yellow>{:.7g}/{}</color> {}", text_Name->text,
                                   std::min(achievement.progress(), static_cast<float>(achievement.totalProgress)),
                                   achievement.totalProgress, tr(achievement.infor2.key));
    showState(achievement.state(id));
}

Routine AchiementItem::OnClickMoney() {
    playClick();
    // The button is hidden, the mark saved and the money added before the first wait, so the row
    // offers no second claim while it is leaving.
    showState(State::collected);
    preferences().setFloat(collectedKey(Id), 1);
    CoinManager::add(Money);
    co_await realSeconds(kSecondsBeforeRowLeaves);
    playClick(kClickPanel);
    object().get<Animator>().setTrigger("On");
}

void AchiementItem::ADoneNow() {
    playAnySound(&FXSound::coinPickup, kCoinSounds);
    // The money was added in OnClickMoney; only the displayed total is updated here. The row must
    // sit below an Achievements object, since the result is used unchecked.
    object().findInParents<Achievements>()->UpdateTextCoin();
    object().setActive(false);
}

void AchiementItem::DisActiveBtn() {
    btn_Money->object().setActive(false);
}

// The button and border show only while claimable and the done mark only once collected, so a row
// in progress shows none of them.
void AchiementItem::showState(State state) {
    btn_Money->object().setActive(state == State::claimable);
    BorderAchi->setActive(state == State::claimable);
    DoneAchi->setActive(state == State::collected);
}

void Achievements::describe(Schema<Achievements>& schema) {
    using Self = Achievements;
    schema.field("TextCoin", &Self::TextCoin).required();
    schema.field("panel_AchiScroll", &Self::panel_AchiScroll).required();
    schema.field("AchievementItem", &Self::AchievementItem).required();
    schema.field("achi", &Self::achi).atLeast(1);
    schema.field("_achievementManager", &Self::_achievementManager).required();
    schema.action("OnClickBack", &Self::OnClickBack);
    schema.action("AUpdateTextCoinNow", &Self::UpdateTextCoin);
    schema.action("ASetActiveFalse", &Self::ASetActiveFalse);
}

void Achievements::UpdateTextCoin() {
    // GetCoin comes before the read of CoinManager::coin, which the text is made from.
    CoinManager::GetCoin();
    TextCoin->text = formatThousands(CoinManager::coin);
}

int Achievements::countClaimable() const {
    int count = 0;
    for (int i = 0; i < std::ssize(achi); ++i) count += achi[i].state(i) == State::claimable;
    return count;
}

// One pass per state puts claimable rows first, then those in progress, then collected ones, each
// group in the order of achi. It only appends, so rows already in the panel remain.
void Achievements::UpdateAchi() {
    for (const State state : {State::claimable, State::inProgress, State::collected}) {
        for (int i = 0; i < std::ssize(achi); ++i) {
            if (achi[i].state(i) == state) Instantiate_itemAchi(i);
        }
    }
    isLoadDone = true;
}

void Achievements::Instantiate_itemAchi(int index) {
    Object& row = objectPool().spawn(AchievementItem, {.parent = panel_AchiScroll.get()});
    // The row gets the index in achi, not its place on screen, because the saved mark depends on
    // it.
    row.get<AchiementItem>().SetValueAchi(index, achi[index]);
}

void Achievements::OnClickBack() {
    _achievementManager->LoadAchi();
}

void Achievements::ASetActiveFalse() {
    object().setActive(false);
}

void AchievemenManager::describe(Schema<AchievemenManager>& schema) {
    using Self = AchievemenManager;
    schema.field("RedCircle", &Self::RedCircle).required();
    schema.field("Text_Achi", &Self::Text_Achi).required();
    schema.field("panel_Achi", &Self::panel_Achi).required();
    schema.field("AchievementAni", &Self::AchievementAni)
        .required()
        .check(hasTriggers({"achiementon", "achiementoff"}));
    schema.field("_OptionControl", &Self::_OptionControl).required();
    schema.field("home", &Self::home).required();
    schema.action("ShowAchievement", &Self::ShowAchievement);
    schema.action("HideAchievement", &Self::HideAchievement);
    schema.action("LoadAchi", &Self::LoadAchi);
    schema.action("PlaySoundShow", &Self::PlaySoundShow);
    schema.action("PlaySoundHide", &Self::PlaySoundHide);
}

void AchievemenManager::ShowAchievement() {
    _OptionControl->OptionHide();
    home->leaveMenu();
    panel_Achi->object().setActive(true);
    AchievementAni->setTrigger("achiementon");
}

void AchievemenManager::HideAchievement() {
    home->backToMenu();
    AchievementAni->setTrigger("achiementoff");
    // Claims made while the panel was open lower the count, so the badge is recounted on closing.
    LoadDataGameNow();
}

void AchievemenManager::LoadDataGameNow() {
    const int count = panel_Achi->countClaimable();
    RedCircle->setActive(count > 0);
    // A count of 3 shows "3"; zero clears the text and hides the circle.
    Text_Achi->text = count > 0 ? std::to_string(count) : "";
}

Routine AchievemenManager::LoadDataGame() {
    co_await seconds(kSecondsBeforeBadge);
    LoadDataGameNow();
}

void AchievemenManager::PlaySoundShow() {
    playClick();
}

void AchievemenManager::PlaySoundHide() {
    playClick(kClickBack);
}

}  // namespace crumple
