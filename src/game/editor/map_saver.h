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
    Routine SaveGame();
    /// Puts every piece back as it was saved.
    void LoadGG();

private:
    void start() override;
    void beginPlay();

    Ref<InputField> CustomizeInputField;
    Ref<SceneSaveStore> selected;
    std::vector<Ref<Object>> hiddenFromPicture;  ///< What is not of the map, such as the round's buttons and counters.
};

}  // namespace crumple
