/*
 * Turns joystick input into the start and end of a fan flight, and separately moves an object with
 * the gesture joystick. The first drag with a running figure starts the flight, and disabling the
 * stick ends it.
 */
#include "game/round/fan_joystick.h"

#include "engine/input/gesture_joystick.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/economy/player_data.h"
#include "game/round/fan_steering.h"
#include "game/round/player_ragdoll.h"
#include "game/round/round_controller.h"
#include "game/shared/tags.h"

namespace crumple {
namespace {

bool hasFigure() {
    return PlayerMovement::Instance && PlayerMovement::Instance->running();
}

void startFlight() {
    // One vane is used up per flight, if there are any. The permanent vane is checked separately,
    // so owning both makes both calls.
    if (DataManager::Instance->VaneBamboo > 0) {
        PlayerMovement::Instance->UseJoyStick();
        DataManager::Instance->RemoveVaneBamboo(1);
    }
    if (ownsPermanentVane()) PlayerMovement::Instance->UseJoyStickByBuyItem();
    PlayerControlManager::StartFlying = true;
    MovementScript::Instance->TurnOnScript();
    PlayerControlManager::Instance->ShowImgFillAmount();
}

}  // namespace

CRUMPLE_COMPONENT(FanJoystick);
CRUMPLE_COMPONENT(PlayerJoystickControl);

void FanJoystick::onDrag(const Touch& touch) {
    // The figure is tested first, so a drag without one leaves dragged false and a later drag can
    // still start the flight.
    if (hasFigure() && !std::exchange(dragged, true)) startFlight();
    Joystick::onDrag(touch);
}

void FanJoystick::onDisabled() {
    if (hasFigure()) {
        PlayerMovement::Instance->DisableVaneBamboo();
        MovementScript::Instance->TurnOffScript();
    }
    Joystick::onDisabled();
}

void PlayerJoystickControl::describe(Schema<PlayerJoystickControl>& schema) {
    schema.field("JoystickScript", &PlayerJoystickControl::JoystickScript).required();
    schema.field("Mover", &PlayerJoystickControl::Mover);
    schema.field("Speed", &PlayerJoystickControl::Speed);
}

void PlayerJoystickControl::onCreated() {
    JoystickScript->tilted.connect(*this, [this](Vec2 tilt) {
        // Scaled by the frame time, so speed doesn't depend on frame rate: full tilt at Speed 2
        // moves 2 units a second.
        if (Mover) Mover->setPosition(Mover->position() + tilt * (Speed * gameTime().delta()));
    });
}

void PlayerJoystickControl::start() {
    if (!Mover) Mover = findByTag(kHeadTag);
}

}  // namespace crumple
