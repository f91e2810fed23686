/*
 * Sets off each kind of explosion at the origin beside a ball and checks its push, its pull and
 * how long it lasts. Since the ball has mass 1 and no gravity, its velocity reads directly as the
 * impulse it received. setOff spawns an explosion that fires as it is enabled and deactivates its
 * object at the end, which lets the last test time it by the active flag and start it again.
 */
#include "engine/physics/body.h"
#include "support/rules_test.h"

namespace crumple {
namespace {

class Explosions : public RulesTest {
protected:
    /// A weightless ball of mass 1, whose velocity is the sum of the impulses that it got.
    Body& ballAt(float x, std::string_view more = "") {
        return spawn(fmt::format("position: [{}, 0]\nBody: {{gravityScale: 0}}\nCircleCollider: {{radius: 0.1}}\n{}", x,
                                 more))
            .get<Body>();
    }
    Object& setOff(std::string_view kind, std::string_view fields = "") {
        return spawn(fmt::format("{}: {{onEnable: true, deactivateGameobject: true, {}}}", kind, fields));
    }
};

TEST_F(Explosions, TheFirstWaveOfEachKindPushesByItsFalloff) {
    struct Case {
        const char* kind;
        const char* fields;
        Vec2 velocity;
    };
    // The ball stands at distance 1. With a radius of 1 the falloff has just reached zero there,
    // so a force of 30 gives nothing; with modifyForceByDistance off the full 30 arrives. The
    // filter cases miss because the ball has no Head tag, is not on the Player layer and has a
    // solid collider. A large upliftModifier turns the vertical part from 12.5 to -25 and leaves
    // the horizontal part alone.
    for (const Case& c :
         {Case{"SingleExplosion", "", {18, 0}},
          {"SingleExplosion", "explosion: {radius: 1, force: 30}", {0, 0}},
          {"SingleExplosion", "explosion: {radius: 1, force: 30, modifyForceByDistance: false}", {30, 0}},
          {"SingleExplosion", "tagFilter: [Head]", {0, 0}},
          {"SingleExplosion", "layerFilter: Player", {0, 0}},
          {"SingleExplosion", "useSolidColliders: false", {0, 0}},
          {"DoubleExplosion", "", {15, 0}},
          {"TripleExplosion", "", {7.5f, 0}},
          {"PulsingExplosion", "", {22.5f, 0}},
          {"UpliftExplosion", "", {12.5f, 12.5f}},
          {"UpliftExplosion", "upliftModifier: 4", {12.5f, -25}},
          {"UnstableExplosion", "randomizeDirection: false, randomizeForce: false", {4.2f, 0}}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.kind, c.fields));
        Body& ball = ballAt(1);
        Object& explosion = setOff(c.kind, c.fields);
        // No frame has run since the spawn, so later waves have had no chance to add to the push.
        EXPECT_LT(distance(ball.velocity(), c.velocity), 1e-3f);
        ball.object().destroy();
        explosion.destroy();
        // The frame clears both objects away before the next case places its ball at the same
        // spot.
        runFrames();
    }
}

TEST_F(Explosions, AnAttractionPullsWhateverItsSign) {
    // The ball is at x = 2, so a negative velocity means towards the explosion, for 3 as well as
    // for -3.
    for (const int force : {3, -3}) {
        Body& ball = ballAt(2);
        Object& explosion = setOff("AttractiveExplosion", fmt::format("attraction: {{radius: 3, force: {}}}", force));
        runFrames(3);
        EXPECT_LT(ball.velocity().x, -1);
        ball.object().destroy();
        explosion.destroy();
    }
}

TEST_F(Explosions, EachEndsAfterItsLastWaveAndCanBeSwitchedOnAgain) {
    struct Case {
        const char* kind;
        const char* fields;
        float seconds;
    };
    // The delays add up. A thirdExplosionDelay of 0.1 shortens the triple one from 0.55 to 0.25,
    // so its default is about 0.4 and the second wave comes about 0.15 after the first.
    for (const Case& c : {Case{"SingleExplosion", "", 0},
                          {"DoubleExplosion", "", 0.25f},
                          {"TripleExplosion", "", 0.55f},
                          {"TripleExplosion", "thirdExplosionDelay: 0.1", 0.25f},
                          {"PulsingExplosion", "loopForever: false, duration: 0.5", 0.52f},
                          {"AttractiveExplosion", "", 0.4f},
                          {"UnstableExplosion", "", 0.6f}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.kind, c.fields));
        Object& explosion = setOff(c.kind, c.fields);
        for (int use = 0; use < 2; ++use) {
            int frames = 0;
            // The limit of 100 frames turns an explosion that does not end into a failed check
            // instead of an endless loop.
            for (; explosion.active() && frames < 100; ++frames) runFrames();
            EXPECT_NEAR(frames * GameTime::kFrame, c.seconds, 0.03f);
            // Enabling the object fires the explosion again; the second pass must take as long as
            // the first, which shows that its timers were reset.
            explosion.setActive(true);
        }
    }
}

}  // namespace
}  // namespace crumple
