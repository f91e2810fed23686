/*
 * Sends taps and typed keys to an input field and to an immediate-mode panel, and checks what they
 * take in. The tests queue the input, run frames so that the interface handles it, then read back
 * the visible texts, the field or the panel's members. SamplePanel records what reached it: its
 * open state, the edited name and the list of events.
 */
#include "engine/ui/immediate_gui.h"
#include "engine/ui/input_field.h"
#include "engine/ui/query.h"
#include "support/touch_test.h"

namespace crumple {
namespace {

using testing::ElementsAre;
using TypingTest = TouchTest;

/// A button and a field side by side, centred on canvas (-100, 0) and (100, 0).
struct SamplePanel final : ImmediateGui {
    void onGui() override {
        if (event().kind != GuiEvent::Kind::none) events.push_back(event().kind);
        if (button({490, 340, 100, 40}, open ? "Close" : "Open")) open = !open;
        if (open) textField({690, 340, 100, 40}, name);
    }

    void setDrawOrder(int order) { drawOrder = order; }

    bool open = true;
    std::string name = "map";
    std::vector<GuiEvent::Kind> events;
};
CRUMPLE_COMPONENT(SamplePanel);

TEST_F(TypingTest, AFocusedFieldTakesWholeCharactersUpToItsLimit) {
    show(R"(
- name: field
  Rect: {size: [300, 60]}
  InputField: {limit: 4, label: "@label", placeholder: "@hint"}
  children: [{id: label, Text: {}}, {id: hint, Text: {text: Name}}])");
    InputField& field = named<InputField>("field");
    int submits = 0;
    field.submitted.connect([&] { ++submits; });

    input().type("unheard");
    runFrames();
    EXPECT_THAT(visibleTexts(), ElementsAre("Name"));

    tap({});
    // Line feed and the stray byte are dropped, and the accent counts with its "e", so Я, 中, a and
    // é fill the limit of 4. The literal is split because "\xffae" would read as one long hex
    // escape.
    input().type(
        "Я\n中\xff"
        "ae\u0301more");
    runFrames();
    EXPECT_THAT(visibleTexts(), ElementsAre("Я中ae\u0301"));

    // Backspace takes the "e" together with its accent. Enter submits and ends the editing, so the
    // "z" goes nowhere.
    input().pressKey(Key::backspace);
    input().pressKey(Key::enter);
    input().type("z");
    runFrames();
    EXPECT_EQ(field.text(), "Я中a");
    EXPECT_EQ(submits, 1);
}

TEST_F(TypingTest, AnImmediatePanelTakesInputWithoutBeingDrawn) {
    auto& panel = spawn("SamplePanel: {}").get<SamplePanel>();
    runFrames();
    // The field takes the focus with its text selected, so that typing replaces it; a second tap puts the caret at
    // its end.
    tap({100, 0});
    input().type("s");
    runFrames();
    EXPECT_EQ(panel.name, "s");
    EXPECT_THAT(panel.events, ElementsAre(GuiEvent::Kind::down, GuiEvent::Kind::up));
    tap({100, 0});
    input().type("ea");
    runFrames();
    EXPECT_EQ(panel.name, "sea");

    tap({-100, 0});
    runFrames();
    EXPECT_THAT(visibleTexts(), ElementsAre("Open"));
    // No frame runs before the next check: the panel has to vanish as soon as it is inactive.
    panel.object().setActive(false);
    EXPECT_THAT(visibleWidgets(), testing::IsEmpty());
}

TEST_F(TypingTest, AnImmediatePanelIsBlindToTouchesThatACanvasOverItStops) {
    auto& panel = spawn("SamplePanel: {}").get<SamplePanel>();
    panel.setDrawOrder(5);
    spawn("Canvas: {order: 1}\nchildren: [{Rect: {stretch: both, size: 0}, Image: {}}]");
    runFrames();
    tap({-100, 0});
    runFrames();
    EXPECT_FALSE(panel.open);

    // This canvas lies above the panel's order of 5, where the first lay below it. Both taps must
    // be stopped, the one on the button and the one beside the controls.
    spawn("Canvas: {order: 9}\nchildren: [{Rect: {stretch: both, size: 0}, Image: {}}]");
    panel.events.clear();
    tap({-100, 0});
    tap({300, 200});
    runFrames();
    EXPECT_FALSE(panel.open);
    EXPECT_THAT(panel.events, testing::IsEmpty());
}

}  // namespace
}  // namespace crumple
