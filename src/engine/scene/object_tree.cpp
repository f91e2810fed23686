/*
 * Keeps the object tree joined up: an object owns its children and holds a plain pointer back to
 * its parent. A move goes through leaveParent, which hands over ownership, and adopt, which takes
 * it and sets the new parent. Both raise the treeRevision_ of the parent whose children changed,
 * and placement and activity are refreshed only once the object hangs in its new place.
 */
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace crumple {

void Object::setParent(Object* parent, Keep keep) {
    Object& target = parent ? *parent : world().root();
    if (&target == parent_ || destroyed_) return;
    ensure(parent_ != nullptr, "only an object in the world can change its parent");
    ensure(!target.isWithin(*this), "an object cannot be its own ancestor");
    if (target.destroyed_) return destroy();

    // Taken before the move, since adopt invalidates the transform that the object had under its
    // old parent.
    const Transform before = transform();
    target.adopt(leaveParent());
    announcePlacement();
    if (keep == Keep::worldPlacement) {
        setPosition(before.position());
        setRotation(before.rotation());
        setLocalScale(target.transform().undoScale(before.scale()));
    }
    refreshActivity();
}

Object& Object::child(int index) const {
    ensure(index >= 0 && index < childCount(), "no child at that index");
    return *children_[index];
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> list;
    list.reserve(children_.size());
    for (const auto& child : children_) list.push_back(child.get());
    return list;
}

Object* Object::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        // The first child with the right name decides: for "a/b" and two children named a, only
        // the first a is searched for b.
        return slash == std::string_view::npos ? child.get() : child->findChild(path.substr(slash + 1));
    }
    return nullptr;
}

int Object::siblingIndex() const {
    // Mostly the last leave first: the newest, and every object when a world is cleared.
    const auto& siblings = parent_->children_;
    const auto found = std::ranges::find(siblings.rbegin(), siblings.rend(), this, &std::unique_ptr<Object>::get);
    // With three siblings and this one last, found is rbegin, so rend - found is 3 and the index
    // is 2.
    return static_cast<int>(siblings.rend() - found) - 1;
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Object& Object::adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    ++treeRevision_;
    child->invalidateTransform();
    child->noteMove();
    return *children_.emplace_back(std::move(child));
}

void Object::announcePlacement() {
    forEachComponent([](Component& component) { component.onPlaced(); });
    for (const auto& child : children_) child->announcePlacement();
}

std::unique_ptr<Object> Object::leaveParent() {
    const auto place = parent_->children_.begin() + siblingIndex();
    // Moved out first, because erasing a slot that still owns the object would destroy it.
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    ++treeRevision_;
    return self;
}

}  // namespace crumple
