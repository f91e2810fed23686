/*
 * Keeps the registry of component classes, and finds a class by name or C++ type and an action by
 * name. Each type enters itself when constructed and is never taken out, so it must outlive every
 * lookup. Its fields and actions are gathered at the first request and kept.
 */
#include "engine/scene/component_type.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/base/ensure.h"
#include "engine/scene/schema.h"

namespace crumple {
namespace {

std::map<std::string_view, const ComponentType*>& registry() {
    // Built on the first call, so that types constructed as statics in other source files can
    // register in whatever order they come.
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

}  // namespace

std::string_view keepName(std::string name) {
    static std::set<std::string, std::less<>> kept;
    // A set's nodes do not move when others are added, so the view stays valid. A name already
    // kept gives the earlier copy.
    return *kept.insert(std::move(name)).first;
}

ComponentType::ComponentType(std::string_view name, const std::type_info& id, Make make, Describe describe)
    : name_(name), id_(id), make_(make), describe_(describe) {
    if (!registry().emplace(name, this).second) bug(fmt::format("two components are named {}", name));
}

const ComponentType* ComponentType::find(std::string_view name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second;
}

const ComponentType& ComponentType::of(const std::type_info& id) {
    for (const auto& [name, type] : registry()) {
        if (type->id_ == id) return *type;
    }
    bug(fmt::format("{} is not registered with CRUMPLE_COMPONENT", id.name()));
}

std::unique_ptr<Component> ComponentType::make() const {
    return make_();
}

const Action* ComponentType::findAction(std::string_view name) const {
    const auto& actions = description().actions;
    const auto found = std::ranges::find(actions, name, &Action::name);
    return found == actions.end() ? nullptr : &*found;
}

const Action& ComponentType::action(std::string_view name) const {
    const Action* declared = findAction(name);
    if (!declared) bug(fmt::format("{} declares no action '{}'", name_, name));
    return *declared;
}

const ComponentType::Description& ComponentType::description() const {
    // Described on first use, when every other static of the program is in place.
    if (!description_) {
        description_ = std::make_unique<Description>();
        describe_(*description_);
        // Gives every component this action. It is added last, so an action of the same name that
        // the class declares is found first.
        description_->actions.push_back(makeAction("setEnabled", &Component::setEnabled));
    }
    return *description_;
}

}  // namespace crumple
