#pragma once

#include <unordered_map>

#include "engine/content/scope.h"
#include "engine/scene/object.h"

namespace crumple {

/// A deep copy of an object, and which copy belongs to which original.
class Twins {
public:
    /// The copy is outside the world, and its references to anything inside the original lead inside the copy.
    static std::unique_ptr<Object> copy(const Object& original);

    /// The copy of `target`, or `target` itself if it was not copied.
    template <class T>
    T* of(T* target) const {
        const auto found = copies_.find(target);
        return found == copies_.end() ? target : static_cast<T*>(found->second);
    }

private:
    std::unique_ptr<Object> copyTree(const Object& original);

    std::unordered_map<const Referable*, Referable*> copies_;
};

/// What `reference` ("@id" or "@id/id"), written in `where`, names.
const Scope::Named& resolveReference(std::string_view reference, const Value& where);

/// `"@id"`: that object, or its first component of the wanted type. `~` in a list is an empty reference.
template <class T>
struct Codec<Ref<T>> {
    static Ref<T> read(const Value& value) {
        if (!value) return {};
        const Scope::Named& named = resolveReference(value.text(), value);
        if constexpr (std::is_same_v<T, Object>) {
            return named.object;
        } else {
            T* component = named.component ? dynamic_cast<T*>(named.component) : named.object->find<T>();
            if (!component) value.fail(value.text() + " lacks the component that '" + value.key() + "' needs");
            return component;
        }
    }
    static void remap(Ref<T>& ref, const Twins& twins) { ref = twins.of(ref.get()); }
};

}  // namespace crumple
