/*
 * Stages the crash on the home screen and sets the speed of game time around it. Intro sends off a
 * vehicle, and the first thing other than the ground to hit CheckIntro's object sets off the
 * blast, the slow motion, the panel, the shake and the sound together. SlowMotionIntro works apart
 * from these: its routines set flags, which its update turns into a time scale.
 */
#include "engine/camera/follow_camera.h"
#include "engine/physics/collision.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/round/vehicle.h"
#include "game/shared/character.h"
#include "game/shared/round_state.h"
#include "game/shell/panel_animator.h"
#include "game/shell/sound_bank.h"

namespace crumple {

/// Runs the home screen at half speed, and all but stops it at the crash.
class SlowMotionHome final : public Component {
public:
    static void describe(Schema<SlowMotionHome>& schema) {
        schema.field("slowdownFactor", &SlowMotionHome::slowdownFactor).positive();
    }

    // With the default factor, time goes from 0.5 to 0.05, a tenth of the speed set at start.
    void DoSlowmotion() { gameTime().setScaleAndStep(slowdownFactor); }

private:
    void start() override { gameTime().setScaleAndStep(0.5f); }

    float slowdownFactor = 0.05f;
};

/// Sends one of the vehicles, at random, into the wall.
class Intro final : public Component {
public:
    static void describe(Schema<Intro>& schema) { schema.field("VehicleObj", &Intro::VehicleObj).atLeast(1); }

private:
    void start() override {
        // The pick needs at least one vehicle, which the schema ensures. Only the chosen one is
        // activated and moved.
        Object& vehicle = *cosmeticChance().pick(VehicleObj);
        vehicle.setActive(true);
        vehicle.get<VehiclesMovement>()._MoveVehicles(1);
    }

    std::vector<Ref<Object>> VehicleObj;
};

/// On the intro's wall: the first crash sets off the blast and brings the menu.
class CheckIntro final : public Component {
public:
    static void describe(Schema<CheckIntro>& schema) {
        schema.field("explosion", &CheckIntro::explosion).required();
        schema.field("parposition", &CheckIntro::parposition).required();
        schema.field("timeManager", &CheckIntro::timeManager).required();
        schema.field("_panelAnimator", &CheckIntro::_panelAnimator).required();
    }

private:
    void onCollisionEnter(const Collision& collision) override {
        // The ground is tested first, so touching it does not use up the single run that play
        // allows.
        if (collision.other.object().layer() == Layer::named("GROUND") || std::exchange(play, true)) return;
        instantiate(explosion, {.position = parposition->position()});
        timeManager->DoSlowmotion();
        _panelAnimator->show();
        Ref(findComponent<FollowCamera>())->shake(0);
        playSound(&FXSound::IntroExplosion, selectedCharacter());
    }

    Template explosion;
    Ref<Object> parposition;
    Ref<SlowMotionHome> timeManager;
    Ref<PanelAnimator> _panelAnimator;
    bool play = false;
};

/// Freezes its scene behind a panel, with one shake of the camera.
class SlowMotionIntro final : public Component {
public:
    static void describe(Schema<SlowMotionIntro>& schema) {
        schema.field("duration", &SlowMotionIntro::duration).positive();
        schema.field("magnitude", &SlowMotionIntro::magnitude);
        schema.field("anim", &SlowMotionIntro::anim).required();
        schema.action("startSlow", &SlowMotionIntro::startSlow);
        schema.action("delay", &SlowMotionIntro::delay);
    }

private:
    void update() override {
        // Written again on each unpaused frame, so a scale set elsewhere lasts only until the next
        // one. Once delay has set slow, it wins over locked, and time goes from 0.001 to 0.002.
        if (!BadLogic::pause) gameTime().setScaleAndStep(slow ? 0.002f : locked ? 0.001f : 1);
    }

    Routine startSlow() {
        // Nothing resets locked, so later calls end here and the camera shakes once.
        if (std::exchange(locked, true)) co_return;
        anim->show();
        const Ref<Object> camera = Ref(findComponent<FollowCamera>())->object();
        const Vec2 home = camera->position();
        for (float elapsed = 0; elapsed < duration; elapsed += gameTime().delta()) {
            // Full strength for the first three quarters, then a straight fade to nothing. With a
            // duration of 1, the damping is 1 at 0.5, 0.5 at 0.875 and 0 at 1.
            const float damping = 1 - clamp01(4 * elapsed / duration - 3);
            camera->setPosition(Vec2{cosmeticChance().real(-1, 1), cosmeticChance().real(-1, 1)} * magnitude * damping);
            co_await nextFrame();
        }
        camera->setPosition(home);
    }

    Routine delay() {
        // Counted in real time, because at a scale of 0.001 one second of game time takes 1000
        // real ones.
        co_await realSeconds(duration);
        slow = true;
    }

    float duration = 1;
    float magnitude = 0;
    Ref<PanelAnimator> anim;
    bool slow = false;
    bool locked = false;
};

CRUMPLE_COMPONENT(SlowMotionHome);
CRUMPLE_COMPONENT(Intro);
CRUMPLE_COMPONENT(CheckIntro);
CRUMPLE_COMPONENT(SlowMotionIntro);

}  // namespace crumple
