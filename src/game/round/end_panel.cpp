#include "game/round/end_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/round/round_controller.h"
#include "game/round/score_tally.h"
#include "game/shell/music_player.h"
#include "game/shell/sound_bank.h"

namespace crumple {
namespace {

constexpr float kSecondsBeforeRecord = 1;

}  // namespace

CRUMPLE_COMPONENT(ScoreEndGame);

void ScoreEndGame::describe(Schema<ScoreEndGame>& schema) {
    schema.field("anim", &ScoreEndGame::anim).required().check(hasTriggers({"show", "Off"}));
    schema.field("TEXTS", &ScoreEndGame::TEXTS).atLeast(ScoreManager::kLines);
    schema.action("HideAnimation", &ScoreEndGame::HideAnimation);
    schema.action("ACheckNewRecord", &ScoreEndGame::ACheckNewRecord);
}

void ScoreEndGame::SetScore(std::span<const std::string> texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) TEXTS[i]->text = texts[i];
}

void ScoreEndGame::SHOW() {
    Music::THIS().musicAudioSource->stop();
    FXSound::THIS().silence();
    playSound(&FXSound::FinishPopup, 0);
    PlayerControlManager::Instance->ChangeCameranow();
    object().setActive(true);
    anim->setEnabled(true);
    anim->setTrigger("show");
}

void ScoreEndGame::HideAnimation() {
    if (anim->object().active()) anim->setTrigger("Off");
}

Routine ScoreEndGame::ACheckNewRecord() {
    co_await realSeconds(kSecondsBeforeRecord);
    ScoreManager::Instance->NewBestOnAnimation();
}

}  // namespace crumple
