#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the test player sees. An action is "Class.action", or "Class.action(argument)" to tell such calls apart.

namespace crumple {

class Widget;

/// The widgets that nothing covers, scrolled into view or not, in the order in which they are drawn.
std::vector<Widget*> tappableWidgets();
/// The `index`th of them that makes that call, or null.
Widget* findTappable(std::string_view action, int index = 0);
std::string whyNotTappable(std::string_view action, int index = 0);

/// Whether it is part of any text that shows. A line break counts as a space.
bool showsText(std::string_view part);

/// "scene NAME", then a "tappable ACTION" or "text TEXT" line for each.
std::string describeScreen();

/// A "tappable ACTION X Y W H" line for each widget that shows, ending in "covered by NAME" where something lies over
/// part of it, a "world NAME X Y W H" line, ending the same way, for each thing in the world that a tap is bound to,
/// and a "text TEXT X Y W H" line for each text, ending in "clipped" where its letters do not fit and then in
/// "overlapping OTHER" where they lie over those of another text that shows. The box is in fractions of the screen
/// from its top left.
std::string describeLayout();

}  // namespace crumple
