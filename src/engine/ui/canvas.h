#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace crumple {

/// The root of a screen's widgets. Below it positions are in canvas units, with the origin at the centre of the screen.
class Canvas final : public Component {
public:
    static Vec2 size() { return {1280, 720}; }
};

}  // namespace crumple
