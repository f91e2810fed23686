/*
 * Drives a panel's animator by triggers, while the actions in the schema let other things, such as
 * animation events, switch off the panel, its animator or its title. The title's actions use
 * TitleObj, so start() must have run before them.
 */
#include "game/shell/panel_animator.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "game/shell/color_picker.h"

namespace crumple {

CRUMPLE_COMPONENT(PanelAnimator);

void PanelAnimator::describe(Schema<PanelAnimator>& schema) {
    schema.field("anim", &PanelAnimator::anim).required();
    schema.field("PickColorObj", &PanelAnimator::PickColorObj);
    schema.field("PickColorSmall", &PanelAnimator::PickColorSmall);
    schema.field("_colorPicker", &PanelAnimator::_colorPicker);
    schema.action("hide", &PanelAnimator::hide);
    schema.action("disableGO", &PanelAnimator::disableGO);
    schema.action("disableAnimator", &PanelAnimator::disableAnimator);
    schema.action("AdisActiveTitle", &PanelAnimator::AdisActiveTitle);
    schema.action("AReSetTitle", &PanelAnimator::AReSetTitle);
    schema.action("ARunningTitle", &PanelAnimator::ARunningTitle);
    schema.action("StartEndLOL1", &PanelAnimator::StartEndLOL1);
}

void PanelAnimator::show() {
    // disableAnimator may have switched the animator off since the last showing.
    anim->setEnabled(true);
    anim->setTrigger("show");
}

void PanelAnimator::start() {
    TitleObj = object().child(0);
    TitleObj->setActive(true);
}

void PanelAnimator::replay(const char* trigger) {
    anim->setEnabled(true);
    // Unlike show(), this first puts the animator back to its initial state, so the trigger does
    // not depend on where the last animation stopped.
    anim->rebind();
    anim->setTrigger(trigger);
}

void PanelAnimator::disableGO() {
    object().setActive(false);
}

void PanelAnimator::disableAnimator() {
    anim->setEnabled(false);
}

void PanelAnimator::AdisActiveTitle() {
    TitleObj->setActive(false);
}

void PanelAnimator::AReSetTitle() {
    // A title that was never put away is not restarted.
    if (TitleObj->activeSelf()) return;
    TitleObj->setActive(true);
    TitleObj->get<Animator>().setTrigger("Restart");
}

Routine PanelAnimator::ARunningTitle() {
    co_await realSeconds(1);
    // Rewinding after the wait makes "On" start from the initial state.
    TitleObj->get<Animator>().rebind();
    TitleObj->get<Animator>().setTrigger("On");
}

void PanelAnimator::StartEndLOL1() {
    // PickColorSmall acts as the switch: while it is inactive, the colour picker stays shut. The
    // action needs all three picker fields, which the schema leaves optional.
    if (!PickColorSmall->activeSelf()) return;
    PickColorObj->setActive(true);
    _colorPicker->StartShowNOW();
}

}  // namespace crumple
