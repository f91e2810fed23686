#pragma once

#include "engine/ui/joystick.h"

namespace crumple {

class GestureJoystick;

/// The stick that steers a flight. Its first drag starts the fan, and putting it away stops it.
class FanJoystick final : public Joystick {
private:
    void onEnabled() override { dragged = false; }
    void onDrag(const Touch& touch) override;
    void onDisabled() override;

    bool dragged = false;
};

/// Moves an object with the gesture joystick.
class PlayerJoystickControl final : public Component {
public:
    static void describe(Schema<PlayerJoystickControl>& schema);

private:
    void onCreated() override;
    void start() override;

    Ref<GestureJoystick> JoystickScript;
    Ref<Object> Mover;  ///< By default, the figure's head.
    float Speed = 2;
};

}  // namespace crumple
