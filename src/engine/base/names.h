#pragma once

#include <string>
#include <string_view>

namespace crumple {

/// A name that a player chose, as everyone is shown it: valid UTF-8 without control characters or the ones that turn
/// the direction of the text, cut to at most `longest` characters as a reader counts them (an emoji with its joiners,
/// a letter with its accents) and to the bytes that as many characters of up to four bytes would take. Empty if
/// nothing visible is left, as for a name of spaces or of invisible characters.
std::string cleanName(std::string_view text, std::size_t longest);

/// Whether a name is what `cleanName` makes of it; an empty one is, for the caller to refuse where it must.
inline bool isCleanName(std::string_view text, std::size_t longest) {
    return cleanName(text, longest) == text;
}

}  // namespace crumple
