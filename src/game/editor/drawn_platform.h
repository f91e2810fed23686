#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace crumple {

/// A shape that the player draws by its corners.
class DrawShape : public Component {
public:
    virtual bool ShapeFinished() const = 0;
    virtual void AddVertex(Vec2 vertex) = 0;
    /// Moves the last corner.
    virtual void UpdateShape(Vec2 newVertex) = 0;
};

/// A rectangular platform. It becomes solid once drawing mode is switched off.
class DrawRectangle final : public DrawShape {
public:
    static void describe(Schema<DrawRectangle>& schema);

    /// The outline between two opposite corners.
    static std::vector<Vec2> RectangleMesh(Vec2 v0, Vec2 v1) { return {v0, {v0.x, v1.y}, v1, {v1.x, v0.y}}; }

    bool ShapeFinished() const override { return _vertices.size() > 1; }
    void AddVertex(Vec2 vertex) override;
    void UpdateShape(Vec2 newVertex) override;

private:
    void onEnabled() override { resize(colliderSize); }
    void onDisabled() override { _vertices.clear(); }
    Routine SavePos();
    void resize(Vec2 size);

    Vec2 colliderSize;
    std::vector<Vec2> _vertices;
};

}  // namespace crumple
