#include "game/shell/count_badge.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace crumple {

CRUMPLE_COMPONENT(CountBadge);

void CountBadge::describe(Schema<CountBadge>& schema) {
    schema.field("count", &CountBadge::count).required();
}

// The counters are written by their owners some time after the screen appears; until then an empty disc would read as a
// fault. A badge that carries a mark of its own beside the number, such as a tick, is never blank.
void CountBadge::lateUpdate() {
    Image& disc = object().get<Image>();
    const bool shown = !count->text.empty() || object().childCount() > 1;
    if (disc.enabled() != shown) disc.setEnabled(shown);
}

}  // namespace crumple
