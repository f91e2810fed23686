#pragma once

#include "engine/base/color.h"

namespace crumple {

/// The colour that the player has picked for splashes, bruises and titles.
Color playerColor();

}  // namespace crumple
