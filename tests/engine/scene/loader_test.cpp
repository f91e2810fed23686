/*
 * Reads small pieces of YAML and checks the objects that come out of them, and the message that
 * each kind of broken content gives. Most tests use the card template that the fixture defines,
 * whose Probe is filled from parameters and whose face child carries a call aimed at itself.
 * References are followed through templates, parameters and copies to see which object they end
 * at.
 */
#include "engine/scene/probe.h"

namespace crumple {
namespace {

class Loading : public SceneTest {
protected:
    Loading() {
        define("card", R"(
params: {title: required, tint: $ink, partner: ~}
Probe: {label: "card ${title}", color: $tint, other: $partner, size: 2}
children:
  - {id: face, Probe: {calls: Probe.resize(7) @face}})");
    }
};

TEST_F(Loading, ATemplateTakesParametersOverridesAndMoreChildren) {
    Object& root = spawn(R"(
children:
  - use: card
    with: {title: one}
    Probe: {size: 3}
    override: {face: {position: [1, 2], Probe: {label: smiling}}}
    children: [{name: extra, position: [1, 0], repeat: {count: 2, step: [0, 5]}}])");
    const Object& card = root.child(0);
    EXPECT_EQ(card.get<Probe>().label, "card one");
    // No tint was passed, so the default $ink comes through.
    EXPECT_EQ(card.get<Probe>().color, Color::fromBytes(0x1a, 0x1a, 0x1a));
    // The size written beside use wins over the 2 in the template.
    EXPECT_EQ(card.get<Probe>().size, 3);
    EXPECT_EQ(card.findChild("face")->get<Probe>().label, "smiling");
    EXPECT_EQ(card.child(0).position(), Vec2(1, 2));
    // The template's own child comes first, so face is 0 and the two copies of extra are 1 and 2.
    // The second copy lies one step on: (1, 0) + (0, 5).
    EXPECT_EQ(card.child(2).position(), Vec2(1, 5));
}

TEST_F(Loading, AReferenceIsResolvedWhereItWasWritten) {
    Object& root = spawn(R"(
Probe: {other: "@first/face"}
children:
  - {use: card, id: first, with: {title: one, partner: "@face"}}
  - {id: face, Probe: {}})");
    EXPECT_EQ(&root.get<Probe>().other->object(), &root.child(0).child(0));
    // The @face was written outside the card, so it means the card's sibling and not the face
    // inside the card.
    EXPECT_EQ(&root.child(0).get<Probe>().other->object(), &root.child(1));
}

TEST_F(Loading, ACopyPointsInsideItselfAndKeepsOutsideReferences) {
    Object& root = spawn(R"(
children:
  - {id: outside, Probe: {}}
  - {use: card, id: card, with: {title: one, partner: "@outside"}, Probe: {links: [{to: "@card/face"}]}})");
    Object& copy = instantiate(root.child(1));
    // A reference out of the copied tree stays with the original object, while one to the card's
    // own face moves to the face of the copy.
    EXPECT_EQ(&copy.get<Probe>().other->object(), &root.child(0));
    EXPECT_EQ(copy.get<Probe>().links[0].to.get(), &copy.child(0));

    Probe& face = copy.child(0).get<Probe>();
    callAll(face.calls, copy);
    EXPECT_EQ(face.size, 7);
    // The call reached the copy's face alone; the original still has the default size.
    EXPECT_EQ(root.child(1).child(0).get<Probe>().size, 1);
}

TEST_F(Loading, BrokenContentNamesItsFileAndLine) {
    define("loop", "use: loop");
    const std::pair<const char*, const char*> cases[] = {
        {"Prob: {}", ":2: unknown component 'Prob'"},
        {"Probe:\n  sise: 1", ":3: unknown field 'sise'"},
        {"Probe: {size: big}", ":2: 'big' is not a number"},
        {"Probe: {size: 0}", ":2: 'size' must be above 0"},
        {"Probe:\n  color: #ff0000\n  size: 1", ":3: a value is missing"},
        {"Probe: {other: '@nobody'}", ":2: unknown reference '@nobody'"},
        {"Probe: {links: [{}]}", ":2: the field 'to' is required"},
        {"Probe: {calls: Probe.pong}", ":2: unknown action 'Probe.pong'"},
        {"Probe: {calls: Probe.resize}", ":2: Probe.resize takes one argument"},
        {"Probe: {label: $what}", ":2: unknown parameter 'what'"},
        {"name: again", ":2: 'name' is given twice"},
        {"layer: Sky", ":2: unknown layer 'Sky'"},
        {"use: nothing", ":2: unknown template 'nothing'"},
        {"use: card", ":1: card needs the parameter 'title'"},
        {"use: loop", "loop.yaml:1: loop uses itself"},
        {"children: [{id: a}, {id: a}]", ":2: the id 'a' is taken"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT(errorOf(std::string("name: broken\n") + yaml), testing::HasSubstr(message));
    }
}

}  // namespace
}  // namespace crumple
