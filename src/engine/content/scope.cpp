/*
 * Resolves the names that content refers to: parameters by plain name, with the constants behind
 * them, and ids by a path with slashes through nested scopes.
 */
#include "engine/content/scope.h"

#include <fmt/core.h>

#include <algorithm>

namespace crumple {

void Scope::bindParameters(const Value& declared, const Value& arguments, std::string_view file) {
    // Unknown arguments are refused before anything is bound, so a misspelt name is reported as
    // such and not as a missing parameter.
    for (const Value& argument : arguments.members()) {
        const auto known = declared.members();
        if (std::ranges::find(known, argument.key(), &Value::key) == known.end()) {
            arguments.failAt(argument.key(), fmt::format("{} has no parameter '{}'", file, argument.key()));
        }
    }
    for (const Value& parameter : declared.members()) {
        const Value given = arguments[parameter.key()];
        // The plain text `required` in place of a default marks a parameter that must be given.
        if (!given && parameter.isText() && parameter.node().text == "required") {
            arguments.fail(fmt::format("{} needs the parameter '{}'", file, parameter.key()));
        }
        // A default is read in the file's own scope, so it can name the parameters before it and the file's ids.
        parameters.emplace(parameter.key(), given ? given : Value(parameter.node(), this));
    }
}

const Value* Scope::findParameter(std::string_view name) const {
    // A parameter hides a constant of the same name.
    if (const auto found = parameters.find(name); found != parameters.end()) return &found->second;
    return constants ? constants->findParameter(name) : nullptr;
}

const Scope::Named* Scope::findInside(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto found = ids.find(path.substr(0, slash));
    // The base is asked for the whole path, but only if the first part is unknown here.
    if (found == ids.end()) return base ? base->findInside(path) : nullptr;
    if (slash == std::string_view::npos) return &found->second;
    // For `lamp/bulb`, `lamp` is found here and `bulb` is sought inside it. If that fails, the
    // base is not tried.
    return found->second.inside ? found->second.inside->findInside(path.substr(slash + 1)) : nullptr;
}

const Scope::Named* Scope::find(std::string_view path) const {
    if (const Named* named = findInside(path)) return named;
    // The user's scope, and then its own user, are asked only after this scope and its bases have
    // failed.
    return user ? user->find(path) : nullptr;
}

}  // namespace crumple
