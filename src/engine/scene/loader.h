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

    /// Builds the tree, with none of its fields read, for a large scene to be read a slice at a time.
    explicit Loader(const Template& source);
    Loader(const Loader&) = delete;
    /// Reads the fields of at most that many more components, and checks them all once every one is read. True then.
    bool readFields(std::size_t mostComponents);
    std::size_t componentCount() const { return pending_.size(); }
    /// Once the fields are read.
    std::unique_ptr<Object> take();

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

    std::unique_ptr<Object> root_;
    std::size_t fieldsRead_ = 0;
    std::deque<Scope> scopes_;
    std::vector<Pending> pending_;
    std::unordered_map<const Component*, std::size_t> pendingIndex_;
};

}  // namespace crumple
