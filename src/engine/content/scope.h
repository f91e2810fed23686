#pragma once

#include <map>
#include <string>

#include "engine/content/value.h"

namespace crumple {

class Component;
class Object;

/// The names of one use of one file: its parameters, and the ids of its objects and components.
struct Scope {
    struct Named {
        Object* object = nullptr;
        Component* component = nullptr;  ///< Set when the id is a component's own.
        const Scope* inside = nullptr;   ///< The template that the object uses.
    };

    std::map<std::string, Value, std::less<>> parameters;
    mutable std::map<std::string, Named, std::less<>> ids;  ///< Grows while the file's values are being read.
    const Scope* constants = nullptr;                       ///< Asked for the parameters that this file lacks.
    const Scope* base = nullptr;  ///< The template that this file's root uses, whose ids count as its own.
    const Scope* user = nullptr;  ///< The file that uses this one.

    /// Gives each parameter that `file` declares its argument, or else its default.
    void bindParameters(const Value& declared, const Value& arguments, std::string_view file);
    const Value* findParameter(std::string_view name) const;
    /// Follows "id/id/..." from this file into the templates it uses.
    const Named* findInside(std::string_view path) const;
    /// The same, trying this file first and then each user further out.
    const Named* find(std::string_view path) const;
};

}  // namespace crumple
