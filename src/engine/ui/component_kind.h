#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/component_type.h"
#include "engine/scene/object.h"

namespace crumple {

// A canvas asks each of its objects, every frame, whether its components are drawn, clip, fade or grey what lies
// below. Asking the language, by a cast, compares the names of classes, and cost a frame of Home's menu a third of its
// painting. A component's type answers the same at the cost of comparing two pointers.

/// The registered type of a class of components that nothing derives from.
template <class T>
const ComponentType& componentTypeOf() {
    static_assert(std::is_final_v<T>, "only a class that nothing derives from is known by its type alone");
    static const ComponentType& type = ComponentType::of(typeid(T));
    return type;
}

/// The object's first component that is a `T`, or null.
template <class T>
T* findFinal(const Object& object) {
    return static_cast<T*>(object.find(componentTypeOf<T>()));
}

/// The component as a `T`, a class that others derive from, or null. Whether a type of component is a `T` is asked
/// once, and remembered.
template <class T>
T* componentAs(Component& component) {
    struct Known {
        const ComponentType* type = nullptr;
        bool is = false;
    };
    // More than the types of components that a screen draws.
    thread_local std::array<Known, 64> known;
    const ComponentType* type = &component.type();
    Known& slot = known[(reinterpret_cast<std::uintptr_t>(type) / alignof(ComponentType)) % known.size()];
    if (slot.type != type) slot = {type, dynamic_cast<T*>(&component) != nullptr};
    return slot.is ? static_cast<T*>(&component) : nullptr;
}

}  // namespace crumple
