/*
 * Checks two effects of item popups: a tweened copy that plays its steps and disappears, and a
 * gradient that recolours a text's vertices. The first test samples the copy at chosen moments of
 * its timeline; the second passes a handmade mesh straight to the effect.
 */
#include "engine/scene/world.h"
#include "game/round/gradient_effect.h"
#include "game/round/tween_sprite.h"
#include "support/rules_test.h"

namespace crumple {
namespace {

using ItemPopup = RulesTest;

TEST_F(ItemPopup, ACopyWaitsRunsItsStepsInOrderAndIsDestroyed) {
    Object& holder = spawn(R"(
        children:
          - id: popup
            Text: {}
            CanvasGroup: {}
            TweenSprite:
              cg: "@popup"
              text: "@popup"
              delay: 2
              zeroScaleOnAwake: true
              tweens: [{duration: 0.5, scale: 3, easeScale: linear}, {duration: 0.5, scale: 9, anchorPos: 5, easeMove: linear}])");
    // Play adds a copy as the next child and leaves the original in place. Its argument of 0.5
    // takes the place of the delay of 2 set above.
    holder.child(0).get<TweenSprite>().Play(0.5f);
    const Object& copy = holder.child(1);
    runSeconds(0.4f);
    EXPECT_EQ(copy.localScale().x, 0);
    // At 1.3 seconds the first step, from 0.5 to 1.0, is done and the second is 0.6 through. The
    // position is therefore near 0.6 * 5 = 3. The scale stays at 3, since the second step names a
    // scale of 9 but no easeScale.
    runSeconds(0.9f);
    EXPECT_EQ(copy.localScale().x, 3);
    EXPECT_NEAR(copy.localPosition().x, 3, 0.5f);
    // The second step ended at 1.5 and the time is now 1.7, so just the original is left.
    runSeconds(0.4f);
    EXPECT_EQ(holder.childCount(), 1);
}

TEST_F(ItemPopup, AGradientShadesTheGraphicsOwnColourAndSparesItsOutline) {
    auto& gradient = spawn("{Text: {color: '#ffffff'}, GradientEffect: {}}").get<GradientEffect>();
    using enum GradientMode;
    using enum GradientDir;
    struct Case {
        GradientMode mode;
        GradientDir direction;
        std::array<int, 4> reds;
    };
    // The reds follow the corners in the order (0, 0), (9, 0), (9, 9), (0, 9). Vertical shades
    // along y and Horizontal along x, while the local diagonal leaves two corners halfway, at 100.
    for (const Case& c : {Case{Global, Vertical, {200, 200, 0, 0}},
                          {Global, DiagonalLeftToRight, {200, 200, 0, 0}},
                          {Local, Horizontal, {200, 0, 0, 200}},
                          {Local, DiagonalRightToLeft, {100, 200, 100, 0}}}) {
        // A faded white quad, and a dark vertex of its outline.
        std::vector<DrawList::Vertex> mesh;
        for (const Vec2 corner : {Vec2{0, 0}, {9, 0}, {9, 9}, {0, 9}})
            mesh.push_back({corner, {200, 200, 200, 200}, {}});
        // It has the place and the alpha of the fourth corner but a darker colour than the
        // graphic's own, and so must keep its 20.
        mesh.push_back({{0, 9}, {20, 20, 20, 200}, {}});
        gradient.gradientMode = c.mode;
        gradient.gradientDir = c.direction;
        gradient.modifyMesh(mesh);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(mesh[i].color[0], c.reds[i]) << i;
        EXPECT_EQ(mesh[4].color[0], 20);
    }
}

}  // namespace
}  // namespace crumple
