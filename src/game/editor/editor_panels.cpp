/*
 * Opens and closes the editor's panels by setting "On" and "Off" triggers on their animators,
 * mostly in answer to actions registered in the schema. `PlayCustomizeMap` and `saveAndLeave`
 * instead deactivate panels outright and start a saving routine on `_managerSave`. If that save
 * fails, the routine calls `resumeEditing`, which activates the panels again. `naming` holds from
 * `ShowEditPanel` until the naming is closed or play is chosen, and lets the back button close it.
 */
#include "game/editor/editor_panels.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/widgets.h"
#include "game/editor/map_saver.h"
#include "game/round/round_gui.h"
#include "game/shared/round_state.h"
#include "game/shell/sound_bank.h"

namespace crumple {

CRUMPLE_COMPONENT(CustomizeGUI);

void CustomizeGUI::describe(Schema<CustomizeGUI>& schema) {
    // Triggers and states are looked up by name, so the animators are checked here for the names
    // that the methods below use.
    const AnimatorRule opensAndCloses = hasTriggers({"On", "Off"});
    schema.field("PanelItem", &CustomizeGUI::PanelItem)
        .required()
        .check(opensAndCloses)
        .check(hasStates({"CustomPanelOn"}));
    schema.field("PanelPlay", &CustomizeGUI::PanelPlay).required().check(opensAndCloses);
    schema.field("PanelEdit", &CustomizeGUI::PanelEdit).required().check(opensAndCloses);
    schema.field("PanelButtons", &CustomizeGUI::PanelButtons).required().check(opensAndCloses);
    schema.field("PanelLeave", &CustomizeGUI::PanelLeave).required().check(opensAndCloses);
    schema.field("_managerSave", &CustomizeGUI::_managerSave).required();
    schema.field("roundHud", &CustomizeGUI::roundHud).required();
    schema.action("ShowPanelBtns", &CustomizeGUI::ShowPanelBtns);
    schema.action("HidePanelBtns", &CustomizeGUI::HidePanelBtns);
    schema.action("ClickedItemPanel", &CustomizeGUI::ClickedItemPanel);
    schema.action("ShowPlayPanel", &CustomizeGUI::ShowPlayPanel);
    schema.action("HidePlayPanel", &CustomizeGUI::HidePlayPanel);
    schema.action("ShowEditPanel", &CustomizeGUI::ShowEditPanel);
    schema.action("HideEditPanel", &CustomizeGUI::HideEditPanel);
    schema.action("PlayCustomizeMap", &CustomizeGUI::PlayCustomizeMap);
    schema.action("ClickMenu", &CustomizeGUI::ClickMenu);
    schema.action("saveAndLeave", &CustomizeGUI::saveAndLeave);
    schema.action("leaveUnsaved", &CustomizeGUI::leaveUnsaved);
    schema.action("stayInEditor", &CustomizeGUI::stayInEditor);
    schema.action("PlaySound", &CustomizeGUI::PlaySound);
}

void CustomizeGUI::ShowAllPanelCustomize() {
    // A failed save also ends up here through `resumeEditing`, so the round's display is put away
    // again then.
    roundHud->setActive(false);
    ShowItemPanel();
    ShowPanelBtns();
}

void CustomizeGUI::showRound() {
    roundHud->setActive(true);
}

void CustomizeGUI::resumeEditing() {
    // `ShowEditPanel`, `PlayCustomizeMap` and `saveAndLeave` each deactivate some of these, so all
    // are brought back before a trigger is set.
    for (const auto& panel : {PanelPlay, PanelEdit, PanelItem, PanelButtons, PanelLeave})
        panel->object().setActive(true);
    // `PlayCustomizeMap` deactivates this panel without closing it, so it is told to close here.
    PanelEdit->setTrigger("Off");
    ShowAllPanelCustomize();
}

void CustomizeGUI::start() {
    // The first one to start is kept, and a later one does not replace it.
    if (!Instance) Instance = this;
}

void CustomizeGUI::update() {
    if (naming && input().backPressed()) HideEditPanel();
}

void CustomizeGUI::ShowItemPanel() {
    PanelItem->setTrigger("On");
}

void CustomizeGUI::ShowPanelBtns() {
    PanelButtons->setTrigger("On");
}

void CustomizeGUI::HidePanelBtns() {
    PanelButtons->setTrigger("Off");
}

void CustomizeGUI::ClickedItemPanel() {
    // The animator's state serves as the flag: in "CustomPanelOn" a click closes the panel, and in
    // any other state it opens it.
    PanelItem->setTrigger(PanelItem->inState("CustomPanelOn") ? "Off" : "On");
}

void CustomizeGUI::ShowPlayPanel() {
    PanelPlay->setTrigger("On");
    PanelItem->setTrigger("Off");
}

void CustomizeGUI::HidePlayPanel() {
    PanelPlay->setTrigger("Off");
    ShowItemPanel();
    PlaySoundReshow();
}

void CustomizeGUI::ShowEditPanel() {
    // The question is deactivated rather than closed by its trigger, and `resumeEditing` activates
    // it again.
    PanelPlay->object().setActive(false);
    PanelEdit->setTrigger("On");
    PanelItem->setTrigger("Off");
    _managerSave->askName();
    naming = true;
}

void CustomizeGUI::HideEditPanel() {
    naming = false;
    widgets().setFocus(nullptr);
    PlaySoundReshow();
    resumeEditing();
}

void CustomizeGUI::PlayCustomizeMap() {
    // Otherwise a back press during the wait before saving would call `HideEditPanel` and bring
    // the panels back.
    naming = false;
    for (const auto& panel : {PanelEdit, PanelItem, PanelButtons}) panel->object().setActive(false);
    _managerSave->startRoutine(_managerSave->SaveGame());
}

void CustomizeGUI::ClickMenu() {
    // A map in play was saved as the round began, and its pieces have been thrown about since.
    if (BadLogic::isPlayCustomize || !_managerSave->hasUnsavedChanges()) return GUIManager::Instance->ClickToMenu();
    playClick();
    // The buttons and items give way to the question, and `stayInEditor` opens both again.
    HidePanelBtns();
    PanelItem->setTrigger("Off");
    PanelLeave->setTrigger("On");
}

void CustomizeGUI::saveAndLeave() {
    playClick();
    for (const auto& panel : {PanelLeave, PanelItem, PanelButtons}) panel->object().setActive(false);
    // The name has to be set before the routine runs, since the routine saves without reading the
    // name field.
    _managerSave->SetNameLv();
    _managerSave->startRoutine(_managerSave->saveAndLeave());
}

void CustomizeGUI::leaveUnsaved() {
    PanelLeave->setTrigger("Off");
    GUIManager::Instance->ClickToMenu();
}

void CustomizeGUI::stayInEditor() {
    PanelLeave->setTrigger("Off");
    ShowAllPanelCustomize();
    PlaySoundReshow();
}

void CustomizeGUI::PlaySound() {
    playClick();
}

void CustomizeGUI::PlaySoundReshow() {
    FXSound::THIS().silence();
    playClick(kClickBack);
}

}  // namespace crumple
