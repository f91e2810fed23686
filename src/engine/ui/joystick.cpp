/*
 * Turns the finger's place in the Rect into a tilt, and moves the knob to match.
 */
#include "engine/ui/joystick.h"

#include "engine/scene/schema.h"
#include "engine/ui/rect.h"

namespace crumple {

CRUMPLE_COMPONENT(Joystick);

void Joystick::describe(Schema<Joystick>& schema) {
    schema.inherit<Widget>();
    schema.field("knob", &Joystick::knob);
    schema.field("range", &Joystick::range).positive();
}

void Joystick::onDrag(const Touch& touch) {
    const Vec2 reach = toLocal(touch.position) - object().get<Rect>().bounds().centre();
    // Caps the tilt at length 1: with a range of 60, a finger 90 to the right gives 1, 0.
    tilt(moveTowards({}, reach / range, 1));
}

void Joystick::tilt(Vec2 axes) {
    axes_ = axes;
    if (knob) knob->setLocalPosition(axes * range);
}

}  // namespace crumple
