#pragma once

#include "engine/scene/component.h"

namespace crumple {

class Animator;
class CustomizeManager;

/// The editor's panels: the items, the bar of buttons, the question whether to play, and the naming.
class CustomizeGUI final : public Component {
public:
    static void describe(Schema<CustomizeGUI>& schema);
    static inline Ref<CustomizeGUI> Instance;

    void ShowAllPanelCustomize();
    /// Gives the screen to the round on the map.
    void showRound();
    /// Back from `PlayCustomizeMap`, which has put every panel away.
    void resumeEditing();

private:
    void start() override;
    void update() override;

    void ShowItemPanel();
    void ShowPanelBtns();
    void HidePanelBtns();
    void ClickedItemPanel();
    void ShowPlayPanel();
    void HidePlayPanel();
    void ShowEditPanel();
    /// Puts the naming away, and the map back to be edited.
    void HideEditPanel();
    void PlayCustomizeMap();
    /// Home, once any changes that are not saved have been saved or given up, as the player chooses.
    void ClickMenu();
    void saveAndLeave();
    void leaveUnsaved();
    void stayInEditor();
    void PlaySound();
    void PlaySoundReshow();

    Ref<Animator> PanelItem;
    Ref<Animator> PanelPlay;
    Ref<Animator> PanelEdit;
    Ref<Animator> PanelButtons;
    Ref<Animator> PanelLeave;  ///< Asks whether to save the changes before leaving.
    Ref<CustomizeManager> _managerSave;
    Ref<Object> roundHud;  ///< The round's pause button and score, which mean nothing while the map is edited.
    bool naming = false;
};

}  // namespace crumple
