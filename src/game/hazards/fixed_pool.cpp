/*
 * Makes its whole stock of inactive copies when the component is created and lends them out by
 * switching them on. Both request methods go through handOut and differ only in the setter they
 * pass, which decides how the point is read. The list keeps its entry while a copy is out, so the
 * active flag tells which copies are free.
 */
#include "game/hazards/fixed_pool.h"

#include "engine/scene/object_pool.h"
#include "engine/scene/schema.h"

namespace crumple {

CRUMPLE_COMPONENT(CreateObjectPooling);

void CreateObjectPooling::describe(Schema<CreateObjectPooling>& schema) {
    schema.field("pref", &CreateObjectPooling::pref).required();
    schema.field("maxnumOb", &CreateObjectPooling::maxnumOb).positive();
    schema.action("Rename", &CreateObjectPooling::Rename);
}

Object* CreateObjectPooling::_ChooseEffect(Vec2 point) {
    return handOut(&Object::setPosition, point);
}

Object* CreateObjectPooling::_ChooseEffectProps(Vec2 point) {
    return handOut(&Object::setLocalPosition, point);
}

void CreateObjectPooling::SetParentObjPool(Object& parent) {
    for (const Ref<Object>& copy : objectsPool) {
        if (copy) copy->setParent(&parent);
    }
}

void CreateObjectPooling::Rename() {
    for (const Ref<Object>& copy : objectsPool) {
        if (copy) copy->setName("BulletRocket");
    }
}

void CreateObjectPooling::Init() {
    for (int i = 0; i < maxnumOb; ++i) {
        Object& copy = objectPool().spawn(pref, {.parent = &object(), .active = false});
        copy.setName(pref.prototype().name() + std::to_string(i));
        objectsPool.emplace_back(copy);
    }
}

Object* CreateObjectPooling::handOut(void (Object::*place)(Vec2), Vec2 point) {
    const auto free =
        std::ranges::find_if(objectsPool, [](const Ref<Object>& copy) { return copy && !copy->active(); });
    if (free == objectsPool.end()) return nullptr;
    Object& copy = **free;
    (copy.*place)(point);
    // A local point is read against the parent that the copy still has, so placing comes before
    // this. Switching on comes last, when the copy already stands in place.
    copy.setParent(nullptr);
    copy.setActive(true);
    return &copy;
}

}  // namespace crumple
