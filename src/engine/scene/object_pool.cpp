/*
 * Reuses deactivated copies of templates, kept by template name. despawn files a copy under its
 * name, and spawn takes the one filed last or instantiates a new one.
 */
#include "engine/scene/object_pool.h"

#include <bit>

namespace crumple {

Object& ObjectPool::spawn(const Template& source, const Placement& placement) {
    Copies& copies = copies_[source.name()];
    std::vector<Ref<Object>>& spare = copies.spare;
    // A filed copy may have been destroyed or activated by others since, so those are dropped
    // first.
    std::erase_if(spare,
                  [](const Ref<Object>& object) { return !object || object->destroyed() || object->activeSelf(); });
    if (spare.empty()) {
        // Room for every copy made to come back, so that taking one back, as effects do in play, needs no memory.
        if (++copies.made > spare.capacity()) spare.reserve(std::bit_ceil(copies.made));
        return instantiate(source, placement);
    }

    Object& object = *spare.back();
    spare.pop_back();
    const Object& prototype = source.prototype();
    object.setParent(placement.parent);
    object.setLocalPosition(prototype.localPosition());
    object.setLocalRotation(prototype.localRotation());
    object.setLocalScale(prototype.localScale());
    // Comes after the prototype's values, so that what the placement sets wins.
    placement.applyTo(object);
    object.setActive(placement.active.value_or(prototype.activeSelf()));
    return object;
}

void ObjectPool::despawn(Object& object) {
    object.setActive(false);
    // An object that is no template's copy is only deactivated.
    if (object.templateName().empty()) return;
    std::vector<Ref<Object>>& spare = copies_[object.templateName()].spare;
    // Filing a copy twice would let two spawns hand out the same object.
    if (std::ranges::find(spare, Ref(object)) == spare.end()) spare.emplace_back(object);
}

}  // namespace crumple
