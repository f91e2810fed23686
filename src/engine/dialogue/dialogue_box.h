#pragma once

#include <optional>

#include "engine/dialogue/steps.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace crumple {

class Text;

/// Where a dialogue is shown: its text, its continue button and its option buttons. Its object is active while it is
/// open.
class DialogueBox final : public Component {
public:
    static void describe(Schema<DialogueBox>& schema);

    void open();
    void close();
    /// Types a text out, then pauses or waits for the continue button.
    Routine write(const dialogue::Step* step);
    /// Shows a button for each option until one is pressed.
    Routine offer(const std::vector<dialogue::Step>* options, std::size_t* chosen);

    void skipTyping() { skipped = true; }
    void proceed() { proceeding = true; }
    void choose(std::size_t option) { pressed = option; }

private:
    void removeOptions();

    Ref<Text> text;
    Ref<Object> continueButton;
    Ref<Object> optionsPanel;
    Template optionButton;
    float typingInterval = 0.03f;  ///< Seconds for each character.

    bool skipped = false;
    bool proceeding = false;
    std::optional<std::size_t> pressed;
};

/// On each option button, whose click calls `choose`.
class DialogueOption final : public Component {
public:
    static void describe(Schema<DialogueOption>& schema);
    void choose();

    Ref<Text> label;
};

}  // namespace crumple
