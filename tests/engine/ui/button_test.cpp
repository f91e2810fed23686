/*
 * Drives buttons with simulated touches and checks which signals they send, where they can be hit,
 * how their face moves and when they take part in the frame's update. listen turns the signals
 * into letters in heard, so a whole touch reads as a short string such as PRC. It has to be called
 * after show, because it looks the button up by name.
 */
#include "engine/ui/button.h"

#include "support/touch_test.h"

namespace crumple {
namespace {

class ButtonTest : public TouchTest {
protected:
    /// Notes what the button named "button" sends: Press, Release, Click.
    Button& listen() {
        Button& button = named<Button>("button");
        button.pressed.connect([this] { heard += 'P'; });
        button.released.connect([this] { heard += 'R'; });
        button.clicked.connect([this] { heard += 'C'; });
        return button;
    }

    std::string heard;
};

TEST_F(ButtonTest, EveryPressIsReleasedButOnlyALiftOnTheButtonClicks) {
    show("\n- {name: button, Rect: {}, Button: {}}");
    Button& button = listen();
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* heard;
    };
    // Each act runs between a press and a lift that are both at the centre. Sliding off therefore
    // costs the click even though the lift is over the button again.
    const Case cases[] = {
        {"lifted", [] {}, "PRC"},
        {"rolled to the edge",
         [&] {
             moveTo({60, 0});
         },
         "PRC"},
        {"slid off",
         [&] {
             moveTo({200, 0});
         },
         "PR"},
        {"a second finger", [&] { press({}, 1), lift({}, 1); }, "PRC"},
        {"app left", [&] { engine.setInBackground(true); }, "PR"},
        {"scaled away", [&] { button.object().setLocalScale(0); }, "PR"},
        {"locked", [&] { button.interactable = false; }, "PR"},
    };
    for (const Case& c : cases) {
        heard.clear();
        // One case leaves the scale at 0, so it is put back before the next press.
        button.object().setLocalScale(1);
        press({});
        c.act();
        lift({});
        EXPECT_EQ(heard, c.heard) << c.name;
    }
}

TEST_F(ButtonTest, IsHitOnlyWhereAPlayerCouldPressIt) {
    struct Case {
        const char* parent;
        const char* above;
        bool clicks;
    };
    // The second entry is a later sibling of the button's parent and so lies over it. Its image
    // takes the touch unless the image or its group lets touches through, or its canvas has a
    // lower order.
    const Case cases[] = {
        {"rotation: 45", "name: nothing", true},
        {"scale: 0", "name: nothing", false},
        {"CanvasGroup: {blocksTouches: false}", "name: nothing", false},
        {"CanvasGroup: {interactable: false}", "name: nothing", false},
        {"Rect: {size: 10}, Clip: {}", "name: nothing", false},
        {"name: panel", "Rect: {}, Image: {}", false},
        {"name: panel", "Rect: {}, Image: {blocksTouches: false}", true},
        {"name: panel", "Rect: {}, Image: {}, CanvasGroup: {blocksTouches: false}", true},
        {"name: panel", "Rect: {}, Image: {}, Canvas: {order: -1}", true},
        {"name: panel", "Rect: {}, Image: {}, Canvas: {order: 1}", false},
    };
    for (const Case& c : cases) {
        // Doubled braces are how fmt writes single ones; only the two plain pairs are filled in.
        Object& canvas = show(fmt::format(
            "\n- {{{}, children: [{{name: button, Rect: {{}}, Button: {{}}}}]}}\n- {{{}}}", c.parent, c.above));
        heard.clear();
        listen();
        // The point is off the centre so that the clip of size 10, which reaches 5 each way, cuts
        // it off.
        tap({20, 20});
        EXPECT_EQ(heard, c.clicks ? "PRC" : "") << c.parent << " / " << c.above;
        canvas.destroy();
    }
}

TEST_F(ButtonTest, SinksInAPauseAndComesBackUpAfterHidingItself) {
    show(R"(
- id: button
  Rect: {}
  Button: {onClick: Object.setActive(false) @button}
  children: [{id: face, position: [0, 3]}])");
    Object& button = *findByName("button");
    // Game time stands still here, so the face can move only by a clock that ignores the scale.
    gameTime().setScale(0);

    press({});
    EXPECT_THAT(button.child(0).localPosition(), IsAt(0, -1));
    // Lifting away from the button makes no click, so it stays active and the face can rise.
    lift({300, 0});
    runSeconds(0.2f);
    EXPECT_THAT(button.child(0).localPosition(), IsAt(0, 3));

    tap({});
    EXPECT_FALSE(button.active());
    // The click hides the button while its face is down. The face has to be back already, or the
    // button would look pressed when it is shown again.
    EXPECT_THAT(button.child(0).localPosition(), IsAt(0, 3));
}

TEST_F(ButtonTest, AtRestItLeavesTheFramesUpdateUntilAPressAndComesBackWhenItHasRisen) {
    show("\n- {name: button, Rect: {}, Button: {}, children: [{name: face, position: [0, 3]}]}");
    Object& face = *findByName("face");
    runFrames(1);
    const std::size_t atRest = world().updating();
    // The second round shows that a button which has left the update can join it again.
    for (int round = 0; round < 2; ++round) {
        press({});
        EXPECT_EQ(world().updating(), atRest + 1);
        runSeconds(0.2f);
        EXPECT_THAT(face.localPosition(), IsAt(0, -1)) << "held down";
        lift({});
        runSeconds(0.2f);
        EXPECT_THAT(face.localPosition(), IsAt(0, 3));
        EXPECT_EQ(world().updating(), atRest);
    }
}

}  // namespace
}  // namespace crumple
