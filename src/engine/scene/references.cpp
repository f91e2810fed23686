/*
 * Copies an object tree in two passes, and looks up the references that content writes. copyTree
 * builds a twin for each object and component and records the pairs in copies_; copy then walks
 * the finished twin and remaps its component fields through them. A reference to something outside
 * the original has no pair and stays as it is.
 */
#include "engine/scene/references.h"

#include <fmt/core.h>

#include "engine/scene/component_type.h"

namespace crumple {

std::unique_ptr<Object> Twins::copy(const Object& original) {
    Twins twins;
    std::unique_ptr<Object> root = twins.copyTree(original);
    // Remapping waits for the whole tree, because a field may refer to an object that is copied
    // later, such as a sibling further on. Returning false keeps findIf going.
    root->findIf(Search::everything, [&](const Object& object) {
        object.forEachComponent([&](Component& component) { component.type().fields().remap(&component, twins); });
        return false;
    });
    return root;
}

std::unique_ptr<Object> Twins::copyTree(const Object& original) {
    auto copy = std::make_unique<Object>(original.name_);
    copies_.emplace(&original, copy.get());
    copy->tag_ = original.tag_;
    copy->templateName_ = original.templateName_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->origin_ = original.origin_;
    copy->localPosition_ = original.localPosition_;
    copy->localRotation_ = original.localRotation_;
    copy->localScale_ = original.localScale_;
    original.forEachComponent([&](const Component& component) {
        Component& twin = copy->add(component.type());
        copies_.emplace(&component, &twin);
        twin.setEnabled(component.enabled());
        component.type().fields().copy(&twin, &component);
    });
    for (const auto& child : original.children_) copy->adopt(copyTree(*child));
    return copy;
}

const Scope::Named& resolveReference(std::string_view reference, const Value& where) {
    if (!reference.starts_with('@')) where.fail(fmt::format("expected a reference such as \"@{}\"", reference));
    // The scope knows names without the sign, so "@door" is looked up as "door". A value with no
    // scope counts as not found.
    const Scope::Named* named = where.scope() ? where.scope()->find(reference.substr(1)) : nullptr;
    if (!named) where.fail(fmt::format("unknown reference '{}'", reference));
    return *named;
}

}  // namespace crumple
