#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace crumple {

class InputField;
class SceneSaveStore;

/// Names and saves the map that is being edited, and turns the scene into a round on it.
class CustomizeManager final : public Component {
public:
    static void describe(Schema<CustomizeManager>& schema);

    /// Puts the finger's typing into the name field.
    void askName();
    void SetNameLv();
    /// If the map cannot be saved, the player is told and goes on editing.
    Routine SaveGame() { return saveThen(AfterSaving::play); }
    /// The same, but home rather than into a round.
    Routine saveAndLeave() { return saveThen(AfterSaving::leave); }
    bool hasUnsavedChanges() const;
    /// Puts every piece back as it was saved.
    void LoadGG();

private:
    enum class AfterSaving { play, leave };

    void start() override;
    Routine saveThen(AfterSaving next);
    void beginPlay();

    Ref<InputField> CustomizeInputField;
    Ref<SceneSaveStore> selected;
    std::vector<Ref<Object>> hiddenFromPicture;  ///< What is not of the map, such as the round's buttons and counters.
};

}  // namespace crumple
