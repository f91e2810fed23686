#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace crumple {

class DrawList;

/// Something that is seen. In the world it is drawn by `order`; under an overlay, in the order of the tree.
class Drawable : public Component {
public:
    static void describe(Schema<Drawable>& schema);

    /// The list is placed at this object.
    virtual void draw(DrawList& list) = 0;

    Color color;
    int order = 0;

protected:
    void onEnabled() override;
    void onDisabled() override { seat_.leave(); }

private:
    friend class Painter;

    Roster<Drawable>::Seat seat_;
    std::uint64_t seniority_ = 0;  ///< Settles ties in `order`: what appeared first is drawn first.
};

/// A layer over the world that draws whatever is under its object itself.
class Overlay : public Component {
public:
    virtual void draw(DrawList& list) = 0;

    int order = 0;

protected:
    void onEnabled() override;
    void onDisabled() override { seat_.leave(); }

private:
    Roster<Overlay>::Seat seat_;
};

/// Draws a whole frame: the world through the main camera, then the overlays.
class Painter {
public:
    void paint(DrawList& list, float density);
    /// The running overlays, bottom first.
    static void collectOverlays(std::vector<Overlay*>& overlays);

private:
    std::vector<Drawable*> drawables_;
    std::vector<Overlay*> overlays_;
};

}  // namespace crumple
