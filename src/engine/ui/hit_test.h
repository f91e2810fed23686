#pragma once

#include "engine/base/math.h"

namespace crumple {

class Object;
class Widget;

/// The topmost object on any canvas that stops a touch at a point on the screen; null if it would reach the world.
Object* hitTest(Vec2 screenPoint);

/// The widget that a touch on `hit` is meant for: the nearest running one at or above it.
Widget* widgetOf(const Object* hit);

}  // namespace crumple
