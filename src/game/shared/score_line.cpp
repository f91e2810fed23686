/*
 * Registers a line's points and text index; `times` is left out of the schema.
 */
#include "game/shared/score_line.h"

#include "engine/scene/schema.h"

namespace crumple {

void SCORE::describe(Schema<SCORE>& schema) {
    schema.field("value", &SCORE::value);
    schema.field("index", &SCORE::index);
}

}  // namespace crumple
