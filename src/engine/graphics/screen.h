#pragma once

#include <functional>

#include "engine/base/current.h"
#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

namespace crumple {

/// What the game is shown on, in pixels from the bottom left. Its size is fixed for the run: a window that is resized
/// shows the same screen larger or smaller.
class Screen : public Current<Screen> {
public:
    explicit Screen(Vec2 size) : size_(size) {}

    Vec2 size() const { return size_; }
    /// Width over height to two decimals, ties to even. Layout tables compare it for equality.
    float aspect() const { return std::nearbyint(size_.x / size_.y * 100) / 100; }

    /// Draws the game as it is now and returns the picture. Set by whoever owns the display.
    std::function<Bitmap()> capture;

private:
    Vec2 size_;
};

inline Screen& screen() {
    return Screen::current();
}

}  // namespace crumple
