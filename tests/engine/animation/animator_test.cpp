/*
 * Drives Animator through YAML descriptions and checks what it does to the object, its children
 * and their components. Each test spawns an object, sets triggers or flags, lets time pass and
 * reads the outcome. Diary serves as a target for tracks and events, and its notes show which
 * events fired and in what order.
 */
#include "engine/animation/animator.h"

#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

namespace crumple {
namespace {

using testing::HasSubstr;

/// Writes down the events that reach it.
class Diary final : public Component {
public:
    // The names given here are what YAML uses, as in Diary.note(L) or the track Diary.notes.
    static void describe(Schema<Diary>& schema) {
        schema.field("color", &Diary::color);
        schema.field("notes", &Diary::notes);
        schema.action("note", &Diary::note);
        schema.action("burn", &Diary::burn);
    }
    void note(const std::string& text) { notes += text; }
    // Lets an event destroy the very object whose animation is running.
    void burn() { object().destroy(); }

    // The track Diary.alpha moves the alpha of this colour.
    Color color;
    std::string notes;
};
CRUMPLE_COMPONENT(Diary);

class AnimatorTest : public EngineTest {
protected:
    Animator& animate(std::string yaml) { return spawn(std::move(yaml)).get<Animator>(); }
    static float alphaOf(Animator& animator) { return animator.object().get<CanvasGroup>().alpha; }
    static std::string notesOf(Animator& animator) { return animator.object().get<Diary>().notes; }
};

TEST_F(AnimatorTest, APanelStartsHiddenAndPopsInAndOutDuringAPause) {
    Animator& panel = animate("{scale: 2, Animator: {use: pop, with: {on: [open, reopen], shown: PanelOn}}}");
    // The panel must still move with game time stopped, as a pause menu would.
    gameTime().setScale(0);
    EXPECT_EQ(alphaOf(panel), 0);
    EXPECT_FALSE(panel.object().get<CanvasGroup>().blocksTouches);

    panel.setTrigger("Off");  // Leads nowhere from here, and must not close the panel later.
    panel.setTrigger("reopen");
    EXPECT_TRUE(panel.inState("PanelOn"));
    runSeconds(0.15f);
    // Midway the panel overshoots its own scale of 2, and it has settled back there 0.2 seconds
    // later.
    EXPECT_GT(panel.object().localScale().x, 2);
    runSeconds(0.2f);
    EXPECT_EQ(panel.object().localScale(), Vec2(2));
    EXPECT_EQ(alphaOf(panel), 1);

    panel.setTrigger("Off");
    runSeconds(0.3f);
    EXPECT_TRUE(panel.inState("hidden"));
    EXPECT_EQ(alphaOf(panel), 0);
}

TEST_F(AnimatorTest, RebindAndDeactivationLetAPanelComeInAgain) {
    Animator& panel = animate("{active: false, Animator: {use: fade}}");
    Object& object = panel.object();
    // Each road after the first starts with the panel fully shown by the one before. The first
    // sets the trigger while the object is inactive, so the trigger has to wait for activation.
    const std::function<void()> roads[] = {
        [&] { panel.setTrigger("On"), object.setActive(true); },
        [&] { panel.rebind(), panel.setTrigger("On"); },
        [&] { object.setActive(false), object.setActive(true), panel.setTrigger("On"); },
        [&] {
            panel.setEnabled(false), object.setActive(false);
            object.setActive(true), panel.setEnabled(true), panel.setTrigger("On");
        },
    };
    for (const auto& show : roads) {
        show();
        // Checked before any frame runs: the panel must not flash at full alpha first.
        EXPECT_EQ(alphaOf(panel), 0);
        runSeconds(0.3f);
        EXPECT_EQ(alphaOf(panel), 1);
    }
}

TEST_F(AnimatorTest, RelativeTracksRespectWhatCodeSetsAndSurviveCopying) {
    Animator& panel = animate("{position: [5, 5], Animator: {use: slide, with: {offset: [0, -100]}}}");
    // Copied before the original moves, so the copy comes to rest at 5, 5 and the original at 40,
    // 20.
    Animator& copy = instantiate(panel.object()).get<Animator>();
    panel.object().setLocalPosition({40, 20});
    panel.setTrigger("On");
    copy.setTrigger("On");
    // The offset is added to the position that code has set: 20 - 100 = -80.
    EXPECT_EQ(panel.object().localPosition(), Vec2(40, -80));
    runSeconds(0.3f);
    EXPECT_EQ(panel.object().localPosition(), Vec2(40, 20));
    EXPECT_EQ(copy.object().localPosition(), Vec2(5, 5));

    // A finished animation no longer writes its values, so this alpha stays, and both animators
    // have left the roster.
    panel.object().get<CanvasGroup>().alpha = 0.5f;
    runFrames(2);
    EXPECT_EQ(alphaOf(panel), 0.5f);
    EXPECT_EQ(world().roster<Animator>().size(), 0u);
}

TEST_F(AnimatorTest, TracksReachChildrenAndFieldsAndRebindRestoresThem) {
    // The key ~ stands for the position the arm starts from. In a strike of 1 second, 50% is at
    // 0.5 and -0.25 counts back from the end to 0.75.
    Animator& trap = animate(R"(
Animator:
  pace: scaled
  states:
    idle: {unless: armed}
    strike:
      when: armed
      seconds: 1
      tracks:
        Arm:position: {keys: [[0, ~], [50%, [4, 0]], [-0.25, [8, 0], step]]}
        Arm:Diary.alpha: {to: 0}
        Arm:active: {to: false, end: 0.6}
children: [{name: Arm, position: [2, 0], Diary: {}}]
)");
    Object& arm = trap.object().child(0);
    gameTime().setScale(0.5f);
    trap.setFlag("armed", true);
    // At half speed this is 0.25 seconds of the strike: halfway from 2 to 4 gives x = 3, and alpha
    // has gone a quarter of the way to 0.
    runSeconds(0.5f);
    EXPECT_NEAR(arm.localPosition().x, 3, 1e-4);
    EXPECT_NEAR(arm.get<Diary>().color.a, 0.75, 1e-4);
    EXPECT_TRUE(arm.active());
    // Now 0.7 seconds in: the step key holds x at 4 until 0.75, while the arm went inactive at
    // 0.6.
    runSeconds(0.9f);
    EXPECT_EQ(arm.localPosition().x, 4);
    EXPECT_FALSE(arm.active());

    trap.setFlag("armed", false);
    EXPECT_TRUE(trap.inState("idle"));
    // Returning to idle is not what puts the arm back; the test calls rebind before it expects the
    // starting values.
    trap.rebind();
    EXPECT_EQ(arm.localPosition().x, 2);
    EXPECT_TRUE(arm.active());
}

TEST_F(AnimatorTest, EventsFireOnceAndInOrderHoweverLongTheFrame) {
    // The first state ends at 0.1 and laps of 0.2 follow, so L falls at 0.2 and 0.4. An event
    // without a time fires at the end of its state, and those at the same time keep their listed
    // order.
    const std::string yaml = R"(
Diary: {}
Animator:
  states: {first: {seconds: 0.1, next: lap}, lap: {seconds: 0.2, loop: true}}
  events:
    - {state: lap, at: 50%, call: Diary.note(L)}
    - {state: first, call: Diary.note(c)}
    - {state: first, at: 0, call: Diary.note(a)}
    - {state: first, at: 0, call: Diary.note(b)}
)";
    Animator& smooth = animate(yaml);
    runSeconds(0.5f);
    EXPECT_EQ(notesOf(smooth), "abcLL");
    Animator& jerky = animate(yaml);
    // The same half second in one frame must still play both states and both laps.
    engine.advance(0.5f);
    EXPECT_EQ(notesOf(jerky), "abcLL");
}

TEST_F(AnimatorTest, AnEventMayEndItsOwnAnimation) {
    for (const char* call :
         {"Diary.burn", "Object.setActive(false)", "Animator.setEnabled(false)", "Animator.rebind"}) {
        SCOPED_TRACE(call);
        Animator& animator = animate(fmt::format(R"(
Diary: {{}}
Animator:
  use: toast
  events:
    - {{state: shown, at: 0.1, call: {}}}
    - {{state: shown, at: 0.1, call: Diary.note(same)}}
    - {{state: shown, at: 0.2, call: Diary.note(later)}}
)",
                                                 call));
        animator.setTrigger("show");
        // One frame covers all three events. The one due at the same moment as the call still
        // fires, but the later one does not.
        engine.advance(1);
        // Read before the frame is finished, while the object that burn destroyed can still be
        // reached.
        EXPECT_EQ(notesOf(animator), "same");
        engine.finishFrame();
    }
}

TEST_F(AnimatorTest, MistakesAreReported) {
    // These two use each other, which has to be reported rather than followed forever.
    files.provide("animations/ping.yaml", "use: pong");
    files.provide("animations/pong.yaml", "use: ping");
    const std::pair<const char*, const char*> cases[] = {
        {"{use: wobble}", "unknown animation 'wobble'"},
        {"{use: ping}", "ping uses itself"},
        {"{use: pop, with: {speed: 2}}", "no parameter 'speed'"},
        {"{use: pop, with: {target: Box}}", "there is no 'Box:grow'"},
        {"{use: pop, states: {shown: {tracks: {scale: 1}}}}", "would fight"},
        {"{use: pop, events: [{state: open, call: Animator.rebind}]}", "unknown state 'open'"},
        {"{use: pop, events: [{state: shown, at: 3, call: Animator.rebind}]}", "outside the 0.25 seconds"},
        {"{states: {a: {next: b}}}", "unknown state 'b'"},
        {"{states: {a: {loop: true}}}", "needs 'seconds'"},
        {"{states: {a: {tracks: {Diary.mood: 1}}}}", "unknown field 'Diary.mood'"},
        {"{states: {a: {tracks: {Diary.notes: 1}}}}", "not a flag, number"},
    };
    for (const auto& [fields, problem] : cases) {
        EXPECT_THAT(errorOf(std::string("Animator: ") + fields), HasSubstr(problem));
    }

    Animator& panel = animate("Animator: {use: pop, ignore: Finish}");
    // Ignoring Finish makes it a known trigger that does nothing, so only Up is missing.
    EXPECT_EQ(hasTriggers({"On", "Finish", "Up"})(panel), "needs the trigger 'Up'");
    panel.setTrigger("Finish");
    panel.setTrigger("Up");
    // Setting Up is the one error expected here; Finish causes none.
    ++errorsAllowed;
}

}  // namespace
}  // namespace crumple
