#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/widget.h"

// What a player could see and do on the screen, for a script that plays in their place.

namespace crumple {

/// The usable widgets that show, or would if they were scrolled into view, in the order in which they are drawn.
/// `Widget::actions` names what each is bound to.
std::vector<Widget*> visibleWidgets();

/// The middle of what shows of a widget, in screen pixels.
Vec2 placeOnScreen(const Widget& widget);
/// Whether a finger put down at `placeOnScreen` would press it.
bool isReachable(const Widget& widget);
/// Moves the scroll views around a widget, at once and no further than needed, until it shows.
void scrollIntoView(const Widget& widget);

/// The texts that show, in the order in which they are drawn.
std::vector<std::string> visibleTexts();

/// Where a widget or a text shows, in canvas units, for a check of the layout.
struct Placed {
    /// Its box as the clips above it cut it, scroll views included, and the screen's edges not.
    Bounds box;
    /// For a widget, what else stops a finger on some part of it.
    const Object* cover = nullptr;
    /// For a text, whether its letters run out of its box, out of the screen or out of a clip other than a scroll
    /// view's.
    bool clipped = false;
    /// For a text, the characters of one drawn before it whose letters its own overlap, where both show; empty if
    /// there is none. What a panel over the whole screen or a plain box drawn over it hides shows not.
    std::string overlaps;
};

/// The usable widgets that show, and that neither a panel over the whole screen nor others at every point hide, each
/// with the widget or touch-stopping graphic that lies over a part of it, if any. A widget wholly on another one that
/// it belongs with, such as a button on a card, covers nothing.
std::vector<std::pair<Widget*, Placed>> placedWidgets();
/// For something in the world that a finger taps, which fills `box` of the canvas: what on a canvas lies over part of
/// it. Null when it is off the screen or hidden: under a panel over the whole screen, or under others at every point.
std::optional<Placed> placedUnderCanvases(const Bounds& box);
/// The texts that show, each with its characters on one line and the first earlier text that it overlaps.
std::vector<std::pair<std::string, Placed>> placedTexts();

}  // namespace crumple
