/*
 * Builds an object tree from a template in two phases. The constructor applies the template's
 * file, and recursively the files it uses, creating objects and components, declaring ids and
 * queueing each component's field descriptions in pending_. readFields then works through that
 * queue, in slices if wanted, and take hands over the root once the queue is done. The queued
 * values refer to scopes held in scopes_, so the loader has to live until the fields are read.
 */
#include "engine/scene/loader.h"

#include <fmt/core.h>

#include "engine/content/codec.h"
#include "engine/content/content.h"
#include "engine/content/use_chain.h"
#include "engine/scene/component_type.h"

namespace crumple {
namespace {

constexpr std::array<std::string_view, 2> kComponentKeys{"id", "enabled"};
// apply takes a key that is not listed here for a component type, so a new object key has to be
// added here or it fails as an unknown component.
constexpr std::array<std::string_view, 14> kObjectKeys{"params", "use",      "with",   "override", "id",
                                                       "name",   "active",   "tag",    "layer",    "position",
                                                       "scale",  "rotation", "repeat", "children"};

// A missing key leaves the object as it is, so a description applied later over the same object
// changes only what it states.
void applyProperties(Object& object, const Value& description) {
    if (const Value name = description["name"]) object.setName(name.text());
    if (const Value tag = description["tag"]) object.setTag(tag.text());
    object.setActive(description["active"].orElse(object.activeSelf()));
    object.setLayer(description["layer"].orElse(object.layer()));
    object.setLocalPosition(description["position"].orElse(object.localPosition()));
    object.setLocalRotation(description["rotation"].orElse(object.localRotation()));
    object.setLocalScale(description["scale"].orElse(object.localScale()));
}

}  // namespace

std::unique_ptr<Object> Loader::load(const Template& source) {
    Loader loader(source);
    loader.readFields(loader.componentCount());
    return loader.take();
}

// The root is named after the last part of the template's name: "props/crate" gives "crate".
// Without a slash, npos + 1 wraps to 0 and the whole name stays.
Loader::Loader(const Template& source)
    : root_(std::make_unique<Object>(source.name().substr(source.name().rfind('/') + 1))) {
    root_->templateName_ = source.name();
    const Node noArguments{.line = 1, .file = content().node(source.file()).file};
    applyFile(*root_, source, Value(noArguments), nullptr);
}

// fieldsRead_ carries the progress from call to call. With 10 components and slices of 4, the
// calls stop at 4, 8 and 10, and only the third checks and returns true.
bool Loader::readFields(std::size_t mostComponents) {
    const std::size_t end = std::min(pending_.size(), fieldsRead_ + mostComponents);
    for (; fieldsRead_ < end; ++fieldsRead_) {
        const auto& [component, layers] = pending_[fieldsRead_];
        component->type().fields().read(component, layers, kComponentKeys);
    }
    if (fieldsRead_ < pending_.size()) return false;
    for (const auto& [component, layers] : pending_) component->type().fields().check(component, layers);
    return true;
}

std::unique_ptr<Object> Loader::take() {
    ensure(fieldsRead_ == pending_.size(), "a tree is taken once its fields are read");
    return std::move(root_);
}

Scope& Loader::applyFile(Object& object, const Template& source, const Value& arguments, const Scope* user) {
    const UseChain reading(source.file(), arguments, source.name());
    const Node& file = content().node(source.file());
    // A deque keeps its elements in place when it grows at the end, so this reference and the
    // pointers to earlier scopes survive the nested files that add their own.
    Scope& scope = scopes_.emplace_back(Scope{.constants = &content().constants(), .user = user});
    scope.bindParameters(Value(file)["params"], arguments, source.name());
    scope.base = apply(object, Value(file, &scope));
    return scope;
}

// The order decides who wins: first the used template, then the overrides inside it, then the
// description's own properties and components, all on the same object.
const Scope* Loader::apply(Object& object, const Value& description) {
    const Scope* inside = nullptr;
    if (const Value use = description["use"]) {
        inside = &applyFile(object, Template::usedBy(use), description["with"], description.scope());
    } else if (description["with"]) {
        description.failAt("with", "'with' needs 'use'");
    }
    applyOverrides(description["override"], inside);
    if (const Value id = description["id"]) {
        declareId(id, {.object = &object, .inside = inside});
        // Runs before applyProperties, so the id is only a fallback: a name from the used template
        // stays, and one in this description replaces it.
        if (object.name().empty()) object.setName(id.text());
    }
    applyProperties(object, description);
    for (const Value& entry : description.members()) {
        if (std::ranges::find(kObjectKeys, entry.key()) == kObjectKeys.end())
            applyComponents(object, description, entry);
    }
    addChildren(object, description["children"]);
    return inside;
}

void Loader::applyOverrides(const Value& overrides, const Scope* inside) {
    for (const Value& patch : overrides.members()) {
        // Without "use" there is no inner scope, so any override fails here.
        const Scope::Named* named = inside ? inside->findInside(patch.key()) : nullptr;
        if (!named) overrides.failAt(patch.key(), fmt::format("the template has no id '{}'", patch.key()));
        if (named->component) {
            applyComponent(*named->component, patch);
        } else {
            apply(*named->object, patch);
        }
    }
}

// A list adds one new component per item, even if the object has that type already. A single entry
// instead refines the first component of the type, such as one from the used template, and adds
// one only if there is none.
void Loader::applyComponents(Object& object, const Value& description, const Value& entry) {
    const ComponentType* type = ComponentType::find(entry.key());
    if (!type) description.failAt(entry.key(), fmt::format("unknown component '{}'", entry.key()));
    if (entry.isList()) {
        for (const Value& fields : entry.items()) applyComponent(object.add(*type), fields);
    } else if (entry) {
        Component* inherited = object.find(*type);
        applyComponent(inherited ? *inherited : object.add(*type), entry);
    }
}

void Loader::applyComponent(Component& component, const Value& fields) {
    if (const Value id = fields["id"]) declareId(id, {.object = &component.object(), .component = &component});
    component.setEnabled(fields["enabled"].orElse(component.enabled()));
    // There is one entry per component, however many descriptions reach it: fields from a template
    // and then from an override become two layers of one entry, in that order. The map holds
    // indexes because pending_ may reallocate as it grows.
    const auto [index, isNew] = pendingIndex_.try_emplace(&component, pending_.size());
    if (isNew) pending_.push_back({&component, {}});
    pending_[index->second].layers.push_back(fields);
}

void Loader::addChildren(Object& parent, const Value& children) {
    for (const Value& description : children.items()) {
        if (!description) continue;
        const Value repeat = description["repeat"];
        repeat.allowOnly({"count", "step"});
        const int count = repeat ? repeat.require("count").as<int>() : 1;
        // Each copy applies the whole description anew, so an id in it is taken by the second copy
        // and fails. A count of zero or less makes no child.
        for (int i = 0; i < count; ++i) {
            Object& child = parent.adopt(std::make_unique<Object>());
            apply(child, description);
            // Comes after apply, which sets the position that the step is added to. With count 3
            // and step (2, 0), the copies are shifted by 0, 2 and 4 along x.
            child.setLocalPosition(child.localPosition() + repeat["step"].orElse(Vec2{}) * static_cast<float>(i));
        }
    }
}

// Ids are unique per scope, and applyFile makes a new scope each time, so two uses of one template
// don't clash.
void Loader::declareId(const Value& id, Scope::Named named) {
    if (!id.scope()->ids.emplace(id.text(), named).second) id.fail(fmt::format("the id '{}' is taken", id.text()));
}

}  // namespace crumple
