#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace crumple {

/// An engine with fingers, which take canvas positions. Each move takes a frame.
class TouchTest : public EngineTest {
protected:
    /// Puts a canvas with these children, written as a YAML list's entries, into the world.
    Object& show(const std::string& children) { return spawn("Canvas: {}\nchildren:" + children); }

    template <class T>
    static T& named(std::string_view name) {
        const Ref<Object> found = findByName(name);
        return found->get<T>();
    }

    void press(Vec2 at, int finger = 0) {
        input().touchDown(finger, Canvas::toScreen(at));
        runFrames();
    }
    void moveTo(Vec2 at, int finger = 0) {
        input().touchMove(finger, Canvas::toScreen(at));
        runFrames();
    }
    void lift(Vec2 at, int finger = 0) {
        input().touchUp(finger, Canvas::toScreen(at));
        runFrames();
    }
    /// Down and up between two frames.
    void tap(Vec2 at) {
        input().touchDown(0, Canvas::toScreen(at));
        lift(at);
    }
    /// Leaves the finger down.
    void drag(Vec2 from, Vec2 to, int frames = 10) {
        press(from);
        for (int i = 1; i <= frames; ++i) moveTo(blend(from, to, static_cast<float>(i) / frames));
    }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return distance(arg, Vec2(x, y)) < 0.05f;
}

}  // namespace crumple
