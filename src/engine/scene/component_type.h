#pragma once

#include <memory>

#include "engine/scene/argument.h"
#include "engine/scene/fields.h"

namespace crumple {

class Component;

/// An operation that content and other components can call by name.
struct Action {
    std::string_view name;
    Argument (*readArgument)(const Value& value);  ///< Null if it takes none.
    std::function<void(Component&, const Argument&)> run;
    /// What is wrong with the argument that content passes, if any, or an empty text. Asked when the call is read.
    std::function<std::string(const Argument&)> refuse;
};

/// A name made at run time, kept for as long as the program runs, as the names of actions must be.
std::string_view keepName(std::string name);

/// All that is known about a class of components at run time. `CRUMPLE_COMPONENT` defines one.
class ComponentType {
public:
    struct Description {
        Fields fields;
        std::vector<Action> actions;
    };
    using Make = std::unique_ptr<Component> (*)();
    using Describe = void (*)(Description&);

    ComponentType(std::string_view name, const std::type_info& id, Make make, Describe describe);
    ComponentType(const ComponentType&) = delete;

    static const ComponentType* find(std::string_view name);
    static const ComponentType& of(const std::type_info& id);

    std::string_view name() const { return name_; }
    std::unique_ptr<Component> make() const;
    const Fields& fields() const { return description().fields; }
    const Action* findAction(std::string_view name) const;
    /// The same, for one that must be declared.
    const Action& action(std::string_view name) const;

private:
    const Description& description() const;

    std::string_view name_;
    const std::type_info& id_;
    Make make_;
    Describe describe_;
    mutable std::unique_ptr<Description> description_;
};

}  // namespace crumple
