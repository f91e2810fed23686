/*
 * Rebuilds the colour from three stored byte channels on every call, so a newly saved choice shows
 * at the next one.
 */
#include "game/shared/player_color.h"

#include "services/preferences/preferences.h"

namespace crumple {

Color playerColor() {
    return Color::fromBytes(preferences().getInt("ColorR"), preferences().getInt("ColorG"),
                            preferences().getInt("ColorB"));
}

}  // namespace crumple
