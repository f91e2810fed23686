#pragma once

#include <optional>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/drawable.h"

namespace crumple {

/// Base of what widgets are drawn with. The running MeshModifiers on its object rework what it draws.
class Graphic : public Drawable {
public:
    static void describe(Schema<Graphic>& schema);

    /// Within its object's Rect it keeps touches from what lies below, and hands them to the nearest widget above it.
    bool blocksTouches = false;

    void draw(DrawList& list) final;

protected:
    /// The bounds of its object's Rect, if there is one.
    std::optional<Bounds> box() const;
    virtual void drawGraphic(DrawList& list) = 0;
};

/// Base of the effects that rework the vertices of the Graphic on their object, every time it is drawn.
class MeshModifier : public Component {
public:
    /// A glyph or a picture has four in a row, clockwise from its top left.
    virtual void modifyMesh(std::span<DrawList::Vertex> vertices) = 0;
};

}  // namespace crumple
