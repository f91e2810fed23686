#pragma once

#include <chrono>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/base/transform.h"
#include "engine/scene/component.h"

namespace crumple {

class Camera;
class DrawList;

/// Something that is seen. In the world it is drawn by `order`; under an overlay, in the order of the tree.
class Drawable : public Component {
public:
    static void describe(Schema<Drawable>& schema);

    /// The list is placed at this object.
    virtual void draw(DrawList& list) = 0;
    /// Draws, unseen, what it may show later as well as what it shows now, so that its art is ready before then.
    virtual void drawAhead(DrawList& list) { draw(list); }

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
    /// Draws, unseen, all that it may show, the hidden parts too, so that its art and letters are ready before then.
    /// It may stop at `deadline` and go on at the next call; true once it is done.
    virtual bool drawAhead(DrawList& /*list*/, std::chrono::steady_clock::time_point /*deadline*/) { return true; }

    int order = 0;

protected:
    void onEnabled() override;
    void onDisabled() override { seat_.leave(); }

private:
    friend class Painter;

    Roster<Overlay>::Seat seat_;
    std::uint64_t seniority_ = 0;  ///< Tells the painter which overlays are new since it last looked.
};

/// Draws a whole frame: the world through the main camera, then the overlays. Then it draws, unseen, what has come into
/// the world out of view or hidden, and the hidden letters and pictures of a new scene, so that their art is ready
/// before they show, as are those of an overlay that comes in during play, such as a panel that fades in. Their
/// pictures and letters are drawn on another thread; what is ready goes into the atlas a little each frame, and the
/// overlays' pictures wait off it until they show.
class Painter : public Referable {
public:
    void paint(DrawList& list, float density);
    /// Waits until the art and letters asked for ahead are drawn, which a later frame then adds.
    static void finishDrawingAhead();
    /// The running overlays, bottom first.
    static void collectOverlays(std::vector<Overlay*>& overlays);

private:
    void gatherScene();
    void gatherNewcomers();
    void gatherNewOverlays();
    /// The object's drawables and those of its inactive children, which are drawn when it is not.
    void gatherBelow(Object& object);
    /// The world's drawables and the overlays, as gathered for this frame.
    void drawScene(DrawList& list, const Camera* camera);
    void drawAhead(DrawList& list, const Camera& camera);

    bool listening_ = false;
    bool afresh_ = false;
    std::uint64_t newestSeen_ = 0;
    std::uint64_t newestOverlaySeen_ = 0;
    std::vector<Ref<Drawable>> ahead_;
    /// Of those drawn ahead in this pass, the ones whose art was not all ready.
    std::vector<Ref<Drawable>> stillAhead_;
    std::size_t aheadDrawn_ = 0;
    std::vector<Ref<Overlay>> overlaysAhead_;
    /// The camera's view as the scene made it, before anything zoomed.
    std::optional<Transform> aheadView_;
    std::vector<Drawable*> drawables_;
    std::vector<Overlay*> overlays_;
};

}  // namespace crumple
