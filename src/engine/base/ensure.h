#pragma once

#include <source_location>
#include <string_view>

namespace crumple {

/// Reports a bug in the program by throwing `std::logic_error`, which ends the run with a readable message.
[[noreturn]] void bug(std::string_view what, std::source_location where = std::source_location::current());

/// An assertion that stays on in every build.
inline void ensure(bool invariant, std::string_view what,
                   std::source_location where = std::source_location::current()) {
    if (!invariant) [[unlikely]] {
        bug(what, where);
    }
}

}  // namespace crumple
