#include "engine/scene/object.h"

#include <fmt/core.h>

#include "engine/scene/component_type.h"
#include "engine/scene/world.h"

namespace crumple {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    // The components go first, then the children, while the names that they may read are still there.
    components_.clear();
    children_.clear();
}

void Object::setLayer(Layer layer) {
    layer_ = layer;
    ++revision_;
    noteMove();
}

void Object::setActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) refreshActivity();
}

void Object::destroy() {
    if (destroyed_) return;
    ensure(parent_ != nullptr, "only an object in the world can be destroyed");
    findIf(Search::everything, [](Object& object) {
        object.destroyed_ = true;
        return false;
    });
    // It still knows its parent, which lives at least as long, so its last callbacks see it where it stood.
    world().doomedObjects_.push_back(leaveParent());
    refreshActivity();
}

Component* Object::find(const ComponentType& type) const {
    for (const auto& component : components_) {
        if (component->type_ == &type && !component->removed_) return component.get();
    }
    return nullptr;
}

Component& Object::add(const ComponentType& type) {
    deaf_ = 0;
    ++hearingRevision_;
    Component& component = *components_.emplace_back(type.make());
    component.object_ = this;
    component.type_ = &type;
    component.syncRunning();
    return component;
}

Component& Object::add(const std::type_info& type) {
    return add(ComponentType::of(type));
}

bool Object::send(std::string_view action, const Argument& argument) {
    bool received = false;
    forEachComponent([&](Component& component) {
        if (const Action* declared = component.type().findAction(action)) {
            received = true;
            declared->run(component, argument);
        }
    });
    return received;
}

void Object::failMissing(const std::type_info& type) const {
    bug(fmt::format("'{}' has no component {}", name_, type.name()));
}

void Object::refreshActivity() {
    const bool shouldBeActive = activeSelf_ && !destroyed_ && parent_ && parent_->active_;
    if (active_ == shouldBeActive) return;

    // Callbacks may activate and deactivate in turn, so each call works on its own stretch of one shared stack.
    std::vector<Component*>& stack = world().activationStack_;
    const std::size_t begin = stack.size();
    spreadActivity(shouldBeActive, stack);
    const std::size_t end = stack.size();
    for (std::size_t i = begin; i < end; ++i) {
        if (shouldBeActive) {
            stack[i]->create();
        } else {
            stack[i]->stopRoutines();
            stack[i]->onDeactivated();
        }
    }
    for (std::size_t i = begin; i < end; ++i) stack[i]->syncRunning();
    stack.resize(begin);
}

void Object::spreadActivity(bool active, std::vector<Component*>& affected) {
    active_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) {
        if (child->activeSelf_) child->spreadActivity(active, affected);
    }
}

}  // namespace crumple
