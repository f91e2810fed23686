#pragma once

#include <iosfwd>
#include <string_view>

namespace crumple {

class TestPlayer;

/// Carries out a script's commands as they arrive, one a line; docs/testing.md lists them. The first that fails throws
/// a `PlayError` that names its line and tells what is on the screen.
void runScript(TestPlayer& player, std::istream& script, std::string_view name, std::ostream& output);

}  // namespace crumple
