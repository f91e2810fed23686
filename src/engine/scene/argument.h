#pragma once

#include <string>
#include <variant>

#include "engine/base/color.h"

namespace crumple {

/// What a call by name can pass to an action: nothing, or one of these.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Color>;

}  // namespace crumple
