#pragma once

#include <optional>
#include <string>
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

}  // namespace crumple
