/*
 * Writes the mission's texts and drives the banner's animator by triggers, while `MissionControl`
 * holds the mission and its progress. Under the tally the work is split between two handlers: the
 * first starts the turn if the mission was completed, the second swaps the mission. The animator
 * can be switched off in between, so showing and hiding switch it on first.
 */
#include "game/round/mission_banner.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/round/missions.h"

namespace crumple {

CRUMPLE_COMPONENT(MissionManager);

void MissionManager::describe(Schema<MissionManager>& schema) {
    // These are the triggers fired in this class. They are plain strings where they are used, so a
    // new one belongs in this list to be checked as well.
    schema.field("animator", &MissionManager::animator)
        .required()
        .check(hasTriggers({"show", "hide", "pressed", "showend", "changemission", "ischange"}));
    schema.field("txtCoinCompleted", &MissionManager::txtCoinCompleted).required();
    schema.field("txtInfoMission", &MissionManager::txtInfoMission).required();
    schema.field("txtStatic", &MissionManager::txtStatic).required();
    schema.field("colorCompleted", &MissionManager::colorCompleted).required();
    schema.action("ACheckNewMissionAnimtion", &MissionManager::ACheckNewMissionAnimtion);
    schema.action("ACheckNewMissionAnimtion1", &MissionManager::ACheckNewMissionAnimtion1);
    schema.action("eventAimHide", &MissionManager::eventAimHide);
    schema.action("_disableAnim", &MissionManager::_disableAnim);
}

void MissionManager::setInfoMission(std::string cointake, std::string info, std::string txtstatic) {
    txtCoinCompleted->text = std::move(cointake);
    txtInfoMission->text = std::move(info);
    setStatus(std::move(txtstatic));
}

void MissionManager::setStatus(std::string txtstatic) {
    txtStatic->text = std::move(txtstatic);
}

void MissionManager::HideMission() {
    // `_disableAnim()` may have left the animator off, and the trigger would then not play.
    animator->setEnabled(true);
    animator->setTrigger("hide");
}

void MissionManager::makeWayForLaunch() {
    animator->setTrigger("pressed");
}

void MissionManager::ACheckNewMissionAnimtion() {
    if (MissionControl::Instance->completed) {
        showAndFire("changemission");
    } else {
        _disableAnim();
    }
}

Routine MissionManager::ACheckNewMissionAnimtion1() {
    co_await endOfFrame();
    showAndFire("ischange");
    // The order matters: `ResetWhenCompleted()` writes whatever mission is current at that moment,
    // so the new one has to be drawn before it. It writes nothing unless `completed` is still set.
    MissionControl::Instance->RefeshMission();
    MissionControl::Instance->ResetWhenCompleted();
}

void MissionManager::eventAimHide() {
    object().setActive(false);
}

void MissionManager::_disableAnim() {
    animator->setEnabled(false);
}

void MissionManager::showAndFire(const std::string& trigger) {
    // `eventAimHide()` switches the whole object off, so it has to be active again before its
    // animator can play anything.
    object().setActive(true);
    animator->setEnabled(true);
    animator->setTrigger(trigger);
}

void MissionManager::tint(Color color) {
    txtInfoMission->color = txtStatic->color = color;
}

}  // namespace crumple
