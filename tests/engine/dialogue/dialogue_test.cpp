/*
 * Runs one sample conversation through the runner and the dialogue box, with the tests in the
 * player's place. The script's chain feeds the box, which types a text, pauses and then fills its
 * panel with options. The tests answer with choose, proceed and skipTyping, and run frames after
 * each before they look at the result. The script's counters tell which steps were taken and how
 * often.
 */
#include "engine/dialogue/dialogue_box.h"
#include "engine/dialogue/dialogue_runner.h"
#include "engine/dialogue/dialogue_script.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace crumple {
namespace {

using namespace dialogue;

/// An outer choice whose first option leads to an inner one with a way back; every step counts what it did.
struct SampleTalk final : DialogueScript {
    // A branch runs from its Option to the next one in the same Options. The number given to Write
    // is the pause after its typing, and End finishes the whole talk even from within the inner
    // choice.
    Chain Create() override {
        // clang-format off
        return Show() * Write(0.5f, "Hi <color=#ff0000>you</color>") * Options(
            Option("Tell me") * Do([this] { ++told; }) * Write(0.2f, "Well") * Options(
                Option("Take it") * Do([this] { ++taken; }) * Write(0.3f, "Sure?").WaitForButton() * End() *
                    Write(0, "never") *
                Option("Back") * Back()) *
            Option("Bye") * End());
        // clang-format on
    }
    void OnFinish() override { ++finishes; }

    int told = 0;
    int taken = 0;
    int finishes = 0;
};
CRUMPLE_COMPONENT(SampleTalk);

class Dialogue : public EngineTest {
protected:
    Dialogue() {
        talk.box = box;
        // By now the members below are spawned, the runner first among them, so Instance can be
        // used here.
        DialogueRunner::Instance->Register(talk);
    }

    std::vector<std::string> options() const {
        std::vector<std::string> labels;
        for (const Object* button : box.object().findChild("options")->children())
            labels.push_back(button->get<DialogueOption>().label->text);
        return labels;
    }
    const Text& text() const { return box.object().findChild("text")->get<Text>(); }
    bool waitsForButton() const { return box.object().findChild("continue")->activeSelf(); }

    Object& runner = spawn("DialogueRunner: {}");
    // Defined before the box, whose optionButton names it.
    Template option = define("option", "DialogueOption: {label: \"@label\"}\nchildren: [{id: label, Text: {}}]");
    DialogueBox& box = spawn(R"(
active: false
DialogueBox: {text: "@text", continueButton: "@continue", optionsPanel: "@options", optionButton: option}
children: [{id: text, Text: {}}, {id: continue, active: false}, {id: options}])")
                           .get<DialogueBox>();
    SampleTalk& talk = spawn("SampleTalk: {}").get<SampleTalk>();
};

TEST_F(Dialogue, TypesEveryCharacterOfATaggedTextThenPausesBeforeItsChoice) {
    ASSERT_TRUE(DialogueRunner::Instance->RunClosest(talk.object()));
    EXPECT_TRUE(box.object().activeSelf());
    EXPECT_EQ(text().text, "Hi <color=#ff0000>you</color>");
    // 29 characters as written, tags included, at 0.03 s each, then the pause of 0.5 s.
    runSeconds(0.8f);
    EXPECT_LT(text().visibleCharacters, 29);
    EXPECT_TRUE(options().empty());
    // This comes to 1.25 s: the typing took 0.87 s, and the pause lasts until 1.37 s.
    runSeconds(0.45f);
    EXPECT_TRUE(options().empty());
    runSeconds(0.2f);
    EXPECT_THAT(options(), testing::ElementsAre("Tell me", "Bye"));
}

TEST_F(Dialogue, BackShowsTheOuterChoiceAnewAndAWaitingWriteWaitsForTheButton) {
    DialogueRunner::Instance->RunClosest(talk.object());
    runFrames(2);
    box.skipTyping();
    runFrames(2);
    ASSERT_EQ(options().size(), 2u) << "a tap while typing skips the pause too";

    for (int round = 1; round <= 2; ++round) {
        box.choose(0);
        runSeconds(1);
        // Goes up each round, since choosing the option again after Back runs its Do again.
        EXPECT_EQ(talk.told, round);
        EXPECT_EQ(text().text, "Well");
        ASSERT_THAT(options(), testing::ElementsAre("Take it", "Back"));
        box.choose(1);
        runFrames(2);
        ASSERT_THAT(options(), testing::ElementsAre("Tell me", "Bye"));
    }

    box.choose(0);
    runSeconds(1);
    box.choose(0);
    runSeconds(10);
    EXPECT_TRUE(waitsForButton());
    EXPECT_EQ(talk.finishes, 0);
    // That taken and finishes are both 1 below shows that this started no second run.
    EXPECT_TRUE(DialogueRunner::Instance->RunClosest(talk.object())) << "running already: a warning, and no more";
    box.proceed();
    runFrames(2);
    EXPECT_EQ(talk.taken, 1);
    EXPECT_EQ(talk.finishes, 1);
    EXPECT_FALSE(box.object().activeSelf());
    // The last text stays in the box, which shows that the Write after End was not reached.
    EXPECT_EQ(text().text, "Sure?");

    DialogueRunner::Instance->RunClosest(talk.object());
    runSeconds(2);
    EXPECT_THAT(options(), testing::ElementsAre("Tell me", "Bye")) << "it can be run again";
}

}  // namespace
}  // namespace crumple
