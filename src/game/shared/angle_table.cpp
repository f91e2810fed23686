/*
 * Finds an angle by a linear search, in which the first of two equal keys wins.
 */
#include "game/shared/angle_table.h"

#include "engine/scene/schema.h"

namespace crumple {

CRUMPLE_COMPONENT(InfoStart);

void InfoStart_::describe(Schema<InfoStart_>& schema) {
    schema.field("key", &InfoStart_::key).required();
    schema.field("angle", &InfoStart_::angle);
}

void InfoStart::describe(Schema<InfoStart>& schema) {
    schema.field("infoStarts", &InfoStart::infoStarts);
}

float InfoStart::_getInfo(std::string_view key) {
    const auto found = std::ranges::find(infoStarts, key, &InfoStart_::key);
    // A miss leaves `temp` alone: after a hit of 30, an unknown key gives 30.
    if (found != infoStarts.end()) temp = found->angle;
    return temp;
}

}  // namespace crumple
