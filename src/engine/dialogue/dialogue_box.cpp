/*
 * Plays single steps of a dialogue on screen as coroutines that the script awaits one at a time.
 * Button actions do no work themselves: they set `skipped`, `proceeding` or `pressed`, which the
 * waiting coroutine sees later. Each wait therefore clears its flag first, or an earlier click
 * would answer it. The steps are passed by pointer and must outlive the routine.
 */
#include "engine/dialogue/dialogue_box.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace crumple {
namespace {

int countCharacters(std::string_view utf8) {
    // Counts the bytes that do not continue a UTF-8 character, those of the form 10xxxxxx: "é" is
    // two bytes, of which one counts.
    return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

}  // namespace

CRUMPLE_COMPONENT(DialogueBox);
CRUMPLE_COMPONENT(DialogueOption);

void DialogueBox::describe(Schema<DialogueBox>& schema) {
    schema.field("text", &DialogueBox::text).required();
    schema.field("continueButton", &DialogueBox::continueButton).required();
    schema.field("optionsPanel", &DialogueBox::optionsPanel).required();
    schema.field("optionButton", &DialogueBox::optionButton).required();
    // `write` divides by it.
    schema.field("typingInterval", &DialogueBox::typingInterval).positive();
    schema.action("skipTyping", &DialogueBox::skipTyping);
    schema.action("proceed", &DialogueBox::proceed);
}

void DialogueBox::open() {
    removeOptions();
    continueButton->setActive(false);
    object().setActive(true);
}

void DialogueBox::close() {
    object().setActive(false);
}

Routine DialogueBox::write(const dialogue::Step* step) {
    text->text = step->text;
    skipped = false;
    // Colour tags count too, so a tagged text stands complete for a moment before its pause begins.
    const int length = countCharacters(step->text);
    const double begun = gameTime().now();
    for (int typed = 0; typed < length && !skipped;) {
        text->visibleCharacters = typed;
        co_await nextFrame();
        // Worked out from the time passed, not a character each frame, so typing speed does not
        // hang on the frame rate: 0.1 s at 0.03 s each shows 3 characters.
        typed = static_cast<int>((gameTime().now() - begun) / typingInterval);
    }
    // Needed after a skip, and also after typing to the end, as the loop stops before it shows the
    // last count.
    text->visibleCharacters = length;

    if (step->waitsForButton) {
        proceeding = false;
        continueButton->setActive(true);
        co_await until([this] { return proceeding; });
        continueButton->setActive(false);
    } else if (!skipped) {
        co_await seconds(step->pause);
    }
}

Routine DialogueBox::offer(const std::vector<dialogue::Step>* options, std::size_t* chosen) {
    for (const dialogue::Step& option : *options) {
        instantiate(optionButton, {.parent = optionsPanel.get()}).get<DialogueOption>().label->text = option.text;
    }
    pressed.reset();
    co_await until([this] { return pressed.has_value(); });
    *chosen = *pressed;
    removeOptions();
}

void DialogueBox::removeOptions() {
    for (Object* button : optionsPanel->children()) button->destroy();
}

void DialogueOption::describe(Schema<DialogueOption>& schema) {
    schema.field("label", &DialogueOption::label).required();
    schema.action("choose", &DialogueOption::choose);
}

void DialogueOption::choose() {
    // The button's place in the panel serves as the index of its option, so the panel must hold
    // the option buttons alone, in the order of the options.
    Ref(object().findInParents<DialogueBox>())->choose(object().siblingIndex());
}

}  // namespace crumple
