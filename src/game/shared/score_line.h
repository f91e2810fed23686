#pragma once

#include "engine/scene/component.h"
#include "game/shared/numbers.h"

namespace crumple {

/// One line of the score tally.
struct SCORE {
    static void describe(Schema<SCORE>& schema);

    int pointsFor(float count) const { return roundToInt(value * count); }

    float value = 0;  ///< Points for each second, flip or break.
    float times = 0;  ///< The air line's seconds.
    int index = 0;    ///< Which of the end panel's texts shows it.
};

}  // namespace crumple
