#pragma once

#include <string>

#include "app/frame_pacer.h"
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
    /// Whether each frame waits for its turn, as the game's do. Whatever the machine does meanwhile is what a frame
    /// then finds in the caches, which costs the game's scattered objects far more than a loop of frames shows.
    bool paced = false;
    /// The longest of the frames that went from the launch scene to Home, the launching frame aside.
    double firstHomeSeconds = 0;

private:
    Painter painter_;
    DrawList list_;
    FramePacer pacer_;
};

}  // namespace crumple
