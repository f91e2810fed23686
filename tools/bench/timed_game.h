#pragma once

#include <string>

#include "drive/test_player.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/drawable.h"

namespace crumple {

struct FrameCost {
    double wholeSeconds() const { return seconds + drawingSeconds; }

    double seconds = 0;         ///< Without drawing.
    double solverSeconds = 0;   ///< The part of that inside Box2D's step.
    double drawingSeconds = 0;  ///< Building the draw list.
    std::size_t drawCalls = 0;
    std::size_t allocations = 0;
};

/// The real game, launched and brought to its home screen, whose frames are built up to their draw lists and timed.
class TimedGame {
public:
    TimedGame();

    FrameCost runFrame();
    /// Ends with the new scene's first frames, which draw its art for the first time. Returns the longest frame from
    /// the one that asked for it, drawing included.
    double load(const std::string& scene);
    double loadRound(int map);

    TestPlayer player{{}};
    /// The longest of the frames that went from the launch scene to Home, the launching frame aside.
    double firstHomeSeconds = 0;

private:
    Painter painter_;
    DrawList list_;
};

}  // namespace crumple
