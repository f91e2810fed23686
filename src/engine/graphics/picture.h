#pragma once

#include <memory>

#include "engine/content/value.h"
#include "engine/graphics/atlas.h"

namespace crumple {

/// An SVG from the art folder, or a bitmap. Cheap to copy; an empty one draws nothing.
class Picture {
public:
    Picture() = default;
    /// "props/tnt" is art/props/tnt.svg.
    explicit Picture(const std::string& name);
    explicit Picture(Bitmap bitmap);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Picture&) const = default;

    /// In its own pixels.
    Vec2 size() const;
    /// Where the atlas has it, drawn sharply enough for that many screen pixels to each of its own. While the atlas
    /// draws ahead, a size that it lacks is drawn on another thread, and the region stays stale until a later call
    /// finds that drawing ready; otherwise it is drawn at once, or waited for if the other thread is drawing it. A
    /// `faint` drawing in play, as of something fading in, also leaves a size that it lacks to another thread, and the
    /// region stays stale meanwhile: whoever draws it leaves it out for the frame or two, where it would hardly show.
    const Atlas::Region& regionIn(Atlas& atlas, float magnification, bool faint = false) const;
    /// Waits until all that was asked to be drawn ahead is ready.
    static void finishDrawingAhead();
    /// Drops what was drawn ahead and not yet taken, and what is still asked for: a new scene needs other art.
    static void forgetDrawnAhead();
    /// At its own size.
    Bitmap rasterise() const;

private:
    struct Source;
    struct File;
    class Drawer;
    std::shared_ptr<Source> source_;
};

template <>
struct Codec<Picture> {
    static Picture read(const Value& value);
};

}  // namespace crumple
