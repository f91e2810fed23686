#pragma once

#include "engine/scene/routine.h"

namespace crumple {

class Text;

/// Runs the text up to "+coins" in tens, one a frame.
Routine countUpCoins(Text& label, int coins);

/// Cuts every other effect and plays the fanfare of coins granted.
void playCoinsGranted();

}  // namespace crumple
