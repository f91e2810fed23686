/*
 * Drives the heading of the end panel and the thumbs-up that asks for a rating. ChangeTitles picks
 * the path: without a record the heading goes straight to its normal words, and with one it plays
 * a change animation. AChangeTitles, registered as an action, then writes the record text and,
 * after a pause, lets ScoreManager go on to the item. The thumbs-up sends its triggers through
 * fire.
 */
#include "game/round/end_title.h"

#include "engine/animation/animator.h"
#include "engine/graphics/screen.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/round/score_tally.h"
#include "game/shared/player_color.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"
#include "services/platform/platform.h"
#include "services/settings/settings.h"

namespace crumple {
namespace {

constexpr Color kTitleInk = Color::fromBytes(26, 26, 26);
/// The screens whose canvas has its full height.
constexpr std::array kTallAspects{1.78f, 1.67f, 1.5f, 1.43f, 1.33f};
constexpr float kTitleHeightOnTall = 297;
constexpr float kTitleHeight = 256;
constexpr float kSecondsBeforeItem = 1;
constexpr float kSecondsBeforeIdle = 2;

}  // namespace

CRUMPLE_COMPONENT(titlesanimation);
CRUMPLE_COMPONENT(likeani);

void titlesanimation::describe(Schema<titlesanimation>& schema) {
    schema.action("ChangeTitles", &titlesanimation::ChangeTitles);
    schema.action("NormalTitle", &titlesanimation::NormalTitle);
    schema.action("AChangeTitles", &titlesanimation::AChangeTitles);
}

void titlesanimation::EnableCamera() {
    // Matches by exact equality, not by range: 1.5 gives a height of 297, while 1.6 isn't listed
    // and gives 256.
    const bool tall = std::ranges::count(kTallAspects, screen().aspect()) > 0;
    // Moves the parent, which leaves the heading's own transform to ResetBase and the animator.
    object().parent()->setLocalPosition({0, tall ? kTitleHeightOnTall : kTitleHeight});
}

void titlesanimation::ResetBase() {
    object().setLocalScale(1);
}

void titlesanimation::ChangeTitles() {
    if (!ScoreManager::Instance->isnewbestscore) return NormalTitle();
    // Clears what earlier triggers left behind, so the change plays from its beginning.
    Title->rebind();
    Title->setTrigger("changnow");
}

void titlesanimation::NormalTitle() {
    ResetBase();
    TitleText->text = tr("!!! BROKEN COMPLETED !!!");
    TitleText->color = kTitleInk;
    Title->setTrigger("backnormal");
}

Routine titlesanimation::AChangeTitles() {
    TitleText->text = tr("!!!!! NEW RECORD !!!!!");
    TitleText->color = playerColor();
    co_await realSeconds(kSecondsBeforeItem);
    ScoreManager::Instance->ShowGetItem();
}

void titlesanimation::onCreated() {
    // Both references must be set before NormalTitle, which uses them at once.
    Title = object().get<Animator>();
    TitleText = object().get<Text>();
    NormalTitle();
    EnableCamera();
}

void likeani::describe(Schema<likeani>& schema) {
    schema.field("LikeAni", &likeani::LikeAni).required().check(hasTriggers({"likestart", "likeidle", "idlenope"}));
    schema.action("ResetRateGame", &likeani::ResetRateGame);
    schema.action("Astartidle", &likeani::Astartidle);
    schema.action("RateGame", &likeani::RateGame);
}

Routine likeani::Astartidle() {
    co_await realSeconds(kSecondsBeforeIdle);
    LikeStartIdle();
}

void likeani::RateGame() {
    playClick();
    platform().openUrl(settings().storeUrl);
}

void likeani::fire(const char* trigger) {
    LikeAni->setEnabled(true);
    // A trigger is sent just to an active object; on an inactive one the call does no more than
    // enable the animator.
    if (LikeAni->object().active()) LikeAni->setTrigger(trigger);
}

}  // namespace crumple
