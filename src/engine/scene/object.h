#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/transform.h"
#include "engine/scene/argument.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace crumple {

/// What a change of parent leaves as it was.
enum class Keep { worldPlacement, localPlacement };

/// Whether a search also looks at inactive objects.
enum class Search { activeOnly, everything };

/// A node of the scene tree: a name, a place, components and children. Make one with `createObject` or `instantiate`.
class Object final : public Referable {
public:
    static constexpr std::string_view kUntagged = "Untagged";

    explicit Object(std::string name = {});
    ~Object() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    Layer layer() const { return layer_; }
    void setLayer(Layer layer);
    /// The template that this object is a copy of; empty for any other.
    const std::string& templateName() const { return templateName_; }

    /// Active itself, under active parents, in the world.
    bool active() const { return active_; }
    bool activeSelf() const { return activeSelf_; }
    /// Runs the components' callbacks before it returns.
    void setActive(bool active);

    /// Deactivates the object and takes it out of its parent's children now. It is freed at the end of the frame, and
    /// only then do references to it and its components go empty.
    void destroy();
    bool destroyed() const { return destroyed_; }

    // The tree.

    /// Changes whenever any object joins or leaves a parent, so that a mirror of the tree can tell when to look again.
    static std::uint32_t treeRevision() { return treeRevision_; }
    /// Null for a top-level object.
    Object* parent() const { return parent_ && !parent_->isWorldRoot_ ? parent_ : nullptr; }
    /// Null makes it top-level. The parent it already has changes nothing.
    void setParent(Object* parent, Keep keep = Keep::worldPlacement);
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const;
    /// The children as they are now, safe to go through while they change.
    std::vector<Object*> children() const;
    /// The descendant at "name/name/...", active or not.
    Object* findChild(std::string_view path) const;
    int siblingIndex() const;
    /// True for the object itself, too.
    bool isWithin(const Object& ancestor) const;
    /// The first of this object and its descendants, parents first, that passes a test.
    template <class Test>
    Object* findIf(Search search, Test&& test);

    // Placement. Without "local", in world units, or in canvas units under a canvas.

    Vec2 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec2 localScale() const { return localScale_; }
    void setLocalPosition(Vec2 position);
    void setLocalRotation(float degrees);
    void setLocalScale(Vec2 scale);
    void setLocalScale(float scale) { setLocalScale(Vec2(scale)); }
    /// The point of the parent that the local position is measured from: a widget's anchor.
    Vec2 origin() const { return origin_; }
    void setOrigin(Vec2 origin);

    const Transform& transform() const {
        if (transformStale_) refreshTransform();
        return transform_;
    }
    Vec2 position() const { return transform().position(); }
    float rotation() const { return transform().rotation(); }
    void setPosition(Vec2 position);
    void setRotation(float degrees);
    /// Puts it where the simulation has moved it. Unlike the setters, this tells no component below that it was moved:
    /// what hangs below it keeps its place on it.
    void placeBySimulation(Vec2 position, float degrees);
    /// Asks the memory for what `transform()` and `revision()` read, without waiting for it.
    void prefetchPlacement() const {
        __builtin_prefetch(&parent_);
        __builtin_prefetch(&transformStale_);
        __builtin_prefetch(&children_);
    }
    /// Changes whenever `transform()` or `layer()` may have, so that a mirror of them can tell when to look again.
    std::uint32_t revision() const {
        transform();
        return revision_;
    }

    /// Makes `Component::onMoved` reach the components of this object. Each call is undone by one `unwatchMoves`.
    void watchMoves() {
        if (moveWatchers_++ == 0) ++watchedObjects_;
    }
    void unwatchMoves() {
        if (--moveWatchers_ == 0) --watchedObjects_;
    }
    /// Ends the round in which moves were told: those that come after are told again, also below objects that were
    /// moved before. Whoever takes up what `onMoved` told calls it after.
    static void endMoveRound() { ++moveRound_; }

    // Components.

    /// The first component that is a `T`, or null.
    template <class T>
    T* find() const;
    /// The same, for one that must be there.
    template <class T>
    T& get() const;
    /// These three start with the object itself.
    template <class T>
    T* findInParents() const;
    template <class T>
    T* findInChildren(Search search = Search::activeOnly);
    template <class T>
    std::vector<T*> findAllInChildren(Search search = Search::activeOnly);
    /// Visits what `findAllInChildren` would list, without making the list: the visit must not change the tree.
    template <class T, class Visit>
    void forEachInChildren(Search search, Visit&& visit);
    Component* find(const ComponentType& type) const;

    /// Visits the components that are there now; the visit may add and destroy components.
    template <class Visit>
    void forEachComponent(Visit&& visit) const;
    /// The same, leaving out those that have shown that they do nothing with the contact, and costing nothing once all
    /// of them have.
    template <class Visit>
    void forEachListener(Component::Contact contact, Visit&& visit) const;

    /// On an active object the new component is created and enabled at once.
    template <class T>
    T& add() {
        return static_cast<T&>(add(typeid(T)));
    }
    Component& add(const ComponentType& type);

    /// Whether none of its components answers the contact, as far as they have shown.
    bool deafTo(Component::Contact contact) const { return (deaf_ >> contact & 1) != 0; }
    /// Changes whenever a component is added to any object, which is the only way for one to stop being deaf.
    static std::uint32_t hearingRevision() { return hearingRevision_; }

    /// Runs the action of that name on each component that declares one. False if none does.
    bool send(std::string_view action, const Argument& argument = {});

private:
    friend class Loader;
    friend class Twins;
    friend class World;

    Component& add(const std::type_info& type);
    [[noreturn]] void failMissing(const std::type_info& type) const;
    Object& adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> leaveParent();
    void announcePlacement();
    void refreshActivity();
    void spreadActivity(bool active, std::vector<Component*>& affected);
    void invalidateTransform();
    void refreshTransform() const;
    /// Where a place or a turn in the world lies in the parent's space, as the setters and the simulation both keep it.
    Vec2 localPositionOf(Vec2 position) const;
    float localRotationOf(float degrees) const;
    /// Tells the watchers at and below it that game code has moved it.
    void noteMove();

    static inline std::uint32_t treeRevision_ = 0;
    static inline std::uint32_t moveRound_ = 1;
    static inline std::uint32_t hearingRevision_ = 0;
    /// Those with watchers: without any, as on a menu, a move tells nobody and goes through nothing below.
    static inline std::uint32_t watchedObjects_ = 0;

    // What placing it reads and writes lies together, first: the simulation places many objects in each step.
    Object* parent_ = nullptr;
    Vec2 origin_;
    Vec2 localPosition_;
    Vec2 localScale_{1, 1};
    float localRotation_ = 0;
    mutable std::uint32_t revision_ = 0;
    mutable Transform transform_;
    mutable bool transformStale_ = true;
    mutable std::uint8_t deaf_ = 0;  ///< The contacts that none of its components answers.
    std::uint16_t moveWatchers_ = 0;
    std::uint32_t movedInRound_ = 0;  ///< It and all below it have been told of a move in this round.
    std::vector<std::unique_ptr<Object>> children_;
    Layer layer_;
    std::vector<std::unique_ptr<Component>> components_;

    std::string name_;
    std::string tag_{kUntagged};
    std::string templateName_;

    bool activeSelf_ = true;
    bool active_ = false;
    bool destroyed_ = false;
    bool isWorldRoot_ = false;
    bool outlivesScene_ = false;
};

template <class Test>
Object* Object::findIf(Search search, Test&& test) {
    if (test(*this)) return this;
    for (const auto& child : children_) {
        if (search == Search::activeOnly && !child->activeSelf_) continue;
        if (Object* found = child->findIf(search, test)) return found;
    }
    return nullptr;
}

template <class T>
T* Object::find() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->removed_) return match;
    }
    return nullptr;
}

template <class T>
T& Object::get() const {
    T* component = find<T>();
    if (!component) failMissing(typeid(T));
    return *component;
}

template <class T>
T* Object::findInParents() const {
    if (T* own = find<T>()) return own;
    return parent_ ? parent_->findInParents<T>() : nullptr;
}

template <class T>
T* Object::findInChildren(Search search) {
    Object* holder = findIf(search, [](const Object& object) { return object.find<T>(); });
    return holder ? holder->find<T>() : nullptr;
}

template <class T>
std::vector<T*> Object::findAllInChildren(Search search) {
    std::vector<T*> all;
    forEachInChildren<T>(search, [&](T& match) { all.push_back(&match); });
    return all;
}

template <class T, class Visit>
void Object::forEachInChildren(Search search, Visit&& visit) {
    findIf(search, [&](const Object& object) {
        object.forEachComponent([&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) visit(*match);
        });
        return false;
    });
}

template <class Visit>
void Object::forEachComponent(Visit&& visit) const {
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        if (!components_[i]->removed_) visit(*components_[i]);
    }
}

template <class Visit>
void Object::forEachListener(Component::Contact contact, Visit&& visit) const {
    if ((deaf_ >> contact & 1) != 0) return;
    bool deaf = true;
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *components_[i];
        if (component.removed_) continue;
        if (!component.deafTo(contact)) visit(component);
        deaf &= component.deafTo(contact);
    }
    // One added meanwhile has not been asked.
    if (deaf && components_.size() == count) deaf_ |= static_cast<std::uint8_t>(1 << contact);
}

}  // namespace crumple
