#include "engine/ui/clip.h"

#include "engine/scene/schema.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

namespace crumple {

CRUMPLE_COMPONENT(Clip);

void Clip::describe(Schema<Clip>& schema) {
    schema.check(needsRect);
}

const Rect* Clip::on(const Object& object) {
    const Clip* clip = object.find<Clip>();
    return (clip && clip->enabled()) || object.find<ScrollView>() ? &object.get<Rect>() : nullptr;
}

}  // namespace crumple
