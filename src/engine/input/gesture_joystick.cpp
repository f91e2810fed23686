/*
 * Turns a finger's drag into a tilt vector, sent through `tilted` while the pan executes.
 */
#include "engine/input/gesture_joystick.h"

#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace crumple {

CRUMPLE_COMPONENT(GestureJoystick);

void GestureJoystick::describe(Schema<GestureJoystick>& schema) {
    schema.field("range", &GestureJoystick::range).positive();
}

void GestureJoystick::onCreated() {
    pan_.sharesTouches = true;
    pan_.onUpdate = [this] {
        if (pan_.state() != Gesture::State::executing) return;
        // With a range of 80 and a canvas scale of 2, 40 pixels tilt by 0.25, and 160 or more by
        // 1.
        tilted(moveTowards({}, (pan_.focus() - pan_.start()) / (range * Canvas::scale()), 1));
    };
}

}  // namespace crumple
