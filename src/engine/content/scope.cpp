#include "engine/content/scope.h"

namespace crumple {

const Value* Scope::findParameter(std::string_view name) const {
    if (const auto found = parameters.find(name); found != parameters.end()) return &found->second;
    return constants ? constants->findParameter(name) : nullptr;
}

const Scope::Named* Scope::findInside(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto found = ids.find(path.substr(0, slash));
    if (found == ids.end()) return base ? base->findInside(path) : nullptr;
    if (slash == std::string_view::npos) return &found->second;
    return found->second.inside ? found->second.inside->findInside(path.substr(slash + 1)) : nullptr;
}

const Scope::Named* Scope::find(std::string_view path) const {
    if (const Named* named = findInside(path)) return named;
    return user ? user->find(path) : nullptr;
}

}  // namespace crumple
