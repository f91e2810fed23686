#pragma once

#include <gmock/gmock.h>

#include "drive/test_player.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "game/shared/launch_marker.h"

namespace crumple {

/// The launch marker's arrow swings to and fro within a second: for that long, neither its dots nor its head may go
/// under a box of the canvas, such as a banner or a name tag.
inline void expectTheAimClearOf(TestPlayer& player, const Rect& box) {
    Object& marker = findComponent<DirectionAddForce>()->object();
    const auto onCanvas = [](Bounds world) {
        return Bounds{Canvas::fromWorld(world.min), Canvas::fromWorld(world.max)};
    };
    for (int frame = 0; frame < 60; ++frame) {
        player.runFrame();
        for (const Shape* dot : marker.findAllInChildren<Shape>()) {
            const Bounds onWorld = Bounds::around(dot->object().position(), Vec2(2 * dot->radius));
            EXPECT_FALSE(box.placedBounds().overlaps(onCanvas(onWorld))) << "a dot, in frame " << frame;
        }
        EXPECT_FALSE(box.placedBounds().overlaps(onCanvas(marker.findInChildren<Sprite>()->bounds())))
            << "the arrow's head, in frame " << frame;
    }
}

}  // namespace crumple
