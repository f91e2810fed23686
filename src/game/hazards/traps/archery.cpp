/*
 * Shoots arrows from a turret and from a rain, each of which keeps its shots in a list whose
 * length is compared with numberArrow to tell whether the quiver is empty. In the turret, a shot
 * also starts a short wait that decides whether the firing goes on. The rain instead adds up game
 * time in update and shoots whenever the delay is reached. Disabling or restarting either one
 * destroys its arrows.
 */
#include "game/hazards/traps/archery.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/shared/round_state.h"

namespace crumple {
namespace {

constexpr float kShortestBurst = 0.08f;
constexpr float kLongestBurst = 0.14f;

}  // namespace

CRUMPLE_COMPONENT(ArrowTurretControl);
CRUMPLE_COMPONENT(RetargetArrow);
CRUMPLE_COMPONENT(ArrowManager);

void ArrowTurretControl::describe(Schema<ArrowTurretControl>& schema) {
    schema.inherit<Launcher>();
    schema.field("go_Arrow", &ArrowTurretControl::go_Arrow).required();
    schema.field("numberArrow", &ArrowTurretControl::numberArrow).positive();
}

void ArrowTurretControl::shoot() {
    // Frames go on in a pause, and would empty the quiver on the spot.
    if (gameTime().delta() == 0) return;
    ShotArrow();
    startRoutine(WaitForNextFire());
}

void ArrowTurretControl::ShotArrow() {
    arrows.emplace_back(instantiate(go_Arrow, {.position = WeaponTip->position(), .rotation = object().rotation()}));
    showShot();
}

Routine ArrowTurretControl::WaitForNextFire() {
    co_await seconds(chance().real(kShortestBurst, kLongestBurst));
    // Each shot starts its own wait, so several can be pending, and each writes isShoot when it
    // ends. At 60 frames a second a wait of 0.1 seconds lasts about 6 frames.
    isShoot = !HitPlayer && BadLogic::playing;
}

void ArrowManager::describe(Schema<ArrowManager>& schema) {
    using Self = ArrowManager;
    schema.field("isProps", &Self::isProps);
    schema.field("go_Arrow", &Self::go_Arrow).required();
    schema.field("numberArrow", &Self::numberArrow).positive();
    schema.field("MinPosy", &Self::MinPosy);
    schema.field("MaxPosy", &Self::MaxPosy);
    schema.field("DelayArrow", &Self::DelayArrow).positive();
    schema.check([](const Self& self) { return self.MinPosy < self.MaxPosy ? "" : "MinPosy must be below MaxPosy"; });
    schema.check([](const Self& self) {
        return self.isProps && self.object().childCount() == 0 ? "needs a child to shoot from" : "";
    });
}

void ArrowManager::RessetArrow() {
    destroyAll(arrows);
    timer = 0;
}

void ArrowManager::update() {
    // The timer stands still outside play and with an empty quiver, so a delay that has partly run
    // resumes where it stopped.
    if (!BadLogic::playing || std::ssize(arrows) >= numberArrow) return;
    timer += gameTime().delta();
    if (timer < DelayArrow) return;
    // The excess is dropped: with a delay of 0.25, a total of 0.27 still restarts from 0. A long
    // frame therefore gives one arrow, not several.
    timer = 0;
    ShotArrow();
}

void ArrowManager::ShotArrow() {
    // The maximum is left out, so the defaults -50 and 30 give offsets from -50 to 29. The check
    // in describe makes sure that the first child exists when isProps is set.
    const Vec2 posStart =
        isProps ? object().child(0).position() : object().position() + Vec2(0, chance().integer(MinPosy, MaxPosy - 1));
    arrows.emplace_back(instantiate(go_Arrow, {.position = posStart}));
}

}  // namespace crumple
