#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/drawable.h"

namespace crumple {

class Graphic;

/// The root of a screen's widgets, drawn over the world in tree order. Below it positions are in canvas units, with the
/// origin at the centre of the screen. All canvases share one scale, set by `canvas` in engine.yaml.
class Canvas final : public Overlay {
public:
    static void describe(Schema<Canvas>& schema);

    /// Screen pixels to one canvas unit.
    static float scale();
    static float scaleOn(Vec2 screenSize);
    /// The whole screen, in canvas units.
    static Vec2 size();

    static Vec2 fromScreen(Vec2 pixels);
    static Vec2 toScreen(Vec2 point);
    /// Through the main camera.
    static Vec2 fromWorld(Vec2 point);
    static Vec2 toWorld(Vec2 point);

    /// The running canvases, in the order in which they are drawn.
    static std::vector<Canvas*> backToFront();
    /// Whether a canvas goes on into a child of one of its objects: it does unless that is hidden or a canvas itself.
    static bool reaches(const Object& child);

    void draw(DrawList& list) override;
    /// The letters and pictures of its hidden panels too, at the scale that their objects have now. Their pictures
    /// would take more of the atlas than it holds together, and so wait off it until they first show.
    bool drawAhead(DrawList& list, std::chrono::steady_clock::time_point deadline) override;

private:
    std::vector<Ref<Graphic>> graphicsAhead_;
    std::size_t graphicsDrawn_ = 0;
};

}  // namespace crumple
