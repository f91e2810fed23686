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
    /// Where the atlas has it, drawn sharply enough for that many screen pixels to each of its own.
    const Atlas::Region& regionIn(Atlas& atlas, float magnification) const;
    /// At its own size.
    Bitmap rasterise() const;

private:
    struct Source;
    struct File;
    std::shared_ptr<Source> source_;
};

template <>
struct Codec<Picture> {
    static Picture read(const Value& value);
};

}  // namespace crumple
