#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/content/scope.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace crumple {

/// Turns an object file (see docs/content.md) into a tree of objects outside the world. It builds the whole tree before
/// it reads any field, so a reference may point forwards.
class Loader {
public:
    static std::unique_ptr<Object> load(const Template& source);

private:
    struct Pending {
        Component* component;
        std::vector<Value> layers;
    };

    Scope& applyFile(Object& object, const Template& source, const Value& arguments, const Scope* user);
    /// Returns the scope of the template that the description uses, if it uses one.
    const Scope* apply(Object& object, const Value& description);
    void applyOverrides(const Value& overrides, const Scope* inside);
    void applyComponents(Object& object, const Value& description, const Value& entry);
    void applyComponent(Component& component, const Value& fields);
    void addChildren(Object& parent, const Value& children);
    void declareId(const Value& id, Scope::Named named);

    std::deque<Scope> scopes_;
    std::vector<Pending> pending_;
    std::unordered_map<const Component*, std::size_t> pendingIndex_;
};

}  // namespace crumple
