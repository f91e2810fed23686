/*
 * Saves the edited map, then starts a round on it or goes home. Both routes run through
 * `saveThen`, which hides the handles and whatever is not part of the map, waits, saves, and shows
 * the hidden objects again before going on. For a round, `beginPlay` restores the map and hands
 * the camera, the panels and the controls over. If the save fails, the player is told and the
 * editor's panels return.
 */
#include "game/editor/map_saver.h"

#include "engine/base/names.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/widgets.h"
#include "game/editor/editor_panels.h"
#include "game/editor/item_placer.h"
#include "game/editor/piece_handles.h"
#include "game/round/missions.h"
#include "game/round/round_controller.h"
#include "game/round/round_gui.h"
#include "game/shared/round_state.h"
#include "game/shell/backdrop.h"
#include "game/shell/toast.h"
#include "services/localization/localization.h"
#include "services/scene_save/saved_map_file.h"
#include "services/scene_save/scene_save_store.h"

namespace crumple {
namespace {

constexpr float kSecondsBeforePlay = 0.1f;

}  // namespace

CRUMPLE_COMPONENT(CustomizeManager);

void CustomizeManager::describe(Schema<CustomizeManager>& schema) {
    schema.field("CustomizeInputField", &CustomizeManager::CustomizeInputField);
    schema.field("selected", &CustomizeManager::selected).required();
    schema.field("hiddenFromPicture", &CustomizeManager::hiddenFromPicture);
    schema.action("SetNameLv", &CustomizeManager::SetNameLv);
}

void CustomizeManager::askName() {
    // The field is optional, and without one `SetNameLv` uses "DEMO".
    if (CustomizeInputField) widgets().setFocus(CustomizeInputField.get());
}

void CustomizeManager::SetNameLv() {
    const std::string typed = CustomizeInputField ? CustomizeInputField->text() : "DEMO";
    const std::string wanted = cleanName(typed, SavedMapFile::kLongestName);
    // If nothing is left of the name after cleaning, the map keeps the name it has.
    if (wanted.empty()) return;
    selected->setSaveName(wanted);
    // Another map of that name keeps it, and the player hears what this one is called instead.
    if (selected->saveName() != wanted) Toast::show(tr("NameTaken") + '\n' + selected->saveName());
}

bool CustomizeManager::hasUnsavedChanges() const {
    return selected->hasUnsavedChanges();
}

Routine CustomizeManager::saveThen(AfterSaving next) {
    for (RotateScaleControl* piece : findComponents<RotateScaleControl>()) piece->showHandles(false);
    std::vector<Ref<Object>> hidden;
    for (const Ref<Object>& object : hiddenFromPicture) {
        // Only what was showing is noted, so that an object already hidden is not switched on
        // afterwards.
        if (!object->activeSelf()) continue;
        object->setActive(false);
        hidden.push_back(object);
    }
    // By then the panels have left the screenshot, and the last platform is solid.
    co_await realSeconds(kSecondsBeforePlay);
    const bool saved = selected->save();
    for (const Ref<Object>& object : hidden) {
        // An object may have been destroyed during the wait, so the reference is tested first.
        if (object) object->setActive(true);
    }
    // A round begins only after a successful save, because `beginPlay` restores the pieces from
    // it.
    if (saved) {
        next == AfterSaving::play ? beginPlay() : GUIManager::Instance->ClickToMenu();
    } else {
        Toast::show(tr("MapNotSaved"));
        CustomizeGUI::Instance->resumeEditing();
    }
}

void CustomizeManager::LoadGG() {
    selected->restore();
}

void CustomizeManager::start() {
    if (!CustomizeInputField) return;
    CustomizeInputField->limit = SavedMapFile::kLongestName;
    // The name is filled in only if a saved map bears it; otherwise the field's text is left
    // alone.
    if (SavedMapFile::find(selected->saveName())) CustomizeInputField->setText(selected->saveName());
}

void CustomizeManager::beginPlay() {
    // The pieces are made anew, and must find the scene in play as they are created.
    BadLogic::isPlayCustomize = true;
    // `RotateScaleControl::onCreated` reads the flag. Were it set after this, the pieces would go
    // on the "Customize" layer with their editing component still enabled.
    LoadGG();
    MissionControl::Instance->PlayCustomize();
    Backgroundrand::Instance->ShowBG();
    CustomItems::Instance->ResetPlugin();
    CustomizeGUI::Instance->showRound();
    GUIManager::Instance->LoadGameShowMission();
    PlayerControlManager::Instance->LoadGameShowPanel();
}

}  // namespace crumple
