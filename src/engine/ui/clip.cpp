/*
 * Finds the Rect that an object clips to, for those that draw or test touches.
 */
#include "engine/ui/clip.h"

#include "engine/scene/schema.h"
#include "engine/ui/component_kind.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

namespace crumple {

CRUMPLE_COMPONENT(Clip);

void Clip::describe(Schema<Clip>& schema) {
    schema.check(needsRect);
}

const Rect* Clip::on(const Object& object) {
    const Clip* clip = findFinal<Clip>(object);
    // A ScrollView clips even if a Clip beside it is disabled.
    if (!(clip && clip->enabled()) && !findFinal<ScrollView>(object)) return nullptr;
    const Rect* rect = findFinal<Rect>(object);
    // One that lacks its Rect fails as before.
    return rect ? rect : &object.get<Rect>();
}

}  // namespace crumple
