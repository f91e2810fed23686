/*
 * Drives a world frame by frame: starts, physics steps, updates, routines, and the freeing of what
 * was destroyed. Components due to start queue in pendingStarts_, which is worked off at the start
 * of a frame, before update and lateUpdate, and after each physics step. Doomed objects and
 * components stay usable until freeDestroyed. A requested scene is read and built over one or more
 * calls of loadPendingScene, and replaces the old one within a single call.
 */
#include "engine/scene/world.h"

#include "engine/base/log.h"
#include "engine/base/run_long.h"
#include "engine/scene/loader.h"
#include "engine/scene/references.h"

namespace crumple {
namespace {

/// A scene that parsed more than this, this frame or in all, is built or goes in at the end of the next frame, so
/// that a frame does one of reading, building and creating a large scene.
constexpr std::size_t kValuesOfASmallScene = ReadAhead::kValuesInAFrame / 4;
/// About 8 ms of reading fields here, the first time that their pictures and sounds are read.
constexpr std::size_t kComponentsReadInAFrame = 1000;

}  // namespace

void Placement::applyTo(Object& object) const {
    if (position) object.setPosition(*position);
    if (rotation) object.setRotation(*rotation);
}

World::World(std::uint64_t seed) : chance_(seed), cosmeticChance_(~seed) {
    RunLongValues::resetAll();
    root_.isWorldRoot_ = true;
    root_.active_ = true;
}

World::~World() {
    clear();
}

Object& World::insert(std::unique_ptr<Object> object, const Placement& placement) {
    Object& parent = placement.parent ? *placement.parent : root_;
    Object& inserted = parent.adopt(std::move(object));
    inserted.announcePlacement();
    placement.applyTo(inserted);
    inserted.activeSelf_ = placement.active.value_or(inserted.activeSelf_);
    if (parent.destroyed()) inserted.destroy();
    inserted.refreshActivity();
    return inserted;
}

void World::keepAcrossScenes(Object& object) {
    // loadPendingScene spares only direct children of the root, so an object left under a parent
    // would go with that parent.
    object.setParent(nullptr);
    object.outlivesScene_ = true;
}

void World::announceBackground(bool away) {
    for (Component* component : findComponents<Component>()) {
        if (component->running()) component->onBackground(away);
    }
}

std::size_t World::objectCount() {
    std::size_t count = 0;
    root_.findIf(Search::everything, [&](const Object& object) {
        count += &object != &root_;
        return false;
    });
    return count;
}

void World::beginFrame(float realSeconds) {
    time_.beginFrame(realSeconds);
    runStarts();
}

void World::runPhysicsSteps(const std::function<void(float)>& simulate) {
    // With 2 steps owed the loop runs twice; whatever is left below 1 stays owed. Starts run after
    // each step, so a component made in one step can start before the next.
    for (; time_.stepsOwed_ >= 1; time_.stepsOwed_ -= 1) {
        time_.stepping_ = true;
        phases_[Component::kPhysicsUpdate].forEach([](Component& component) { component.physicsUpdate(); });
        simulate(time_.step());
        scheduler_.resumeAll(Wait::Kind::physicsStep);
        time_.stepping_ = false;
        runStarts();
    }
}

void World::update() {
    runStarts();
    phases_[Component::kUpdate].forEach([](Component& component) { component.update(); });
    scheduler_.runFrame();
}

void World::lateUpdate() {
    // Whatever this frame made starts before it is first drawn.
    runStarts();
    phases_[Component::kLateUpdate].forEach([](Component& component) { component.lateUpdate(); });
}

void World::endFrame() {
    scheduler_.resumeAll(Wait::Kind::endOfFrame);
    freeDestroyed();
}

void World::loadScene(std::string name) {
    reading_.emplace(Template("scenes/" + name));
    building_.reset();
    readyToGoIn_ = false;
    pendingScene_ = std::move(name);
}

void World::loadPendingScene() {
    if (!pendingScene_) return;
    try {
        if (!buildPendingScene()) return;
    } catch (...) {
        // Broken content is not tried again every frame.
        pendingScene_.reset();
        throw;
    }
    std::unique_ptr<Object> scene = building_->take();
    building_.reset();
    reading_.reset();
    readyToGoIn_ = false;
    // The request is cleared before the old scene is destroyed, so a loadScene called from
    // onDestroyed stays pending instead of being wiped here.
    const std::string name = *std::exchange(pendingScene_, std::nullopt);
    // children() returns a list of its own, so destroy can take objects out of the root during the
    // walk.
    for (Object* object : root_.children()) {
        if (!object->outlivesScene_) object->destroy();
    }
    freeDestroyed();
    sceneName_ = name;
    // A scene starts on a step of its own, so that what it simulates does not hang on how long the last one ran.
    time_.stepsOwed_ = 0;
    logInfo("scene {}", name);
    insert(std::move(scene), {});
    sceneLoaded();
}

// True once the scene may go in, which for a small one can be the first call. One that parses 800
// values, above the limit of 750, gets false after reading, false again once its fields are read,
// and true on a third call at the earliest.
bool World::buildPendingScene() {
    if (readyToGoIn_) return true;
    if (!building_) {
        if (!reading_->read(ReadAhead::kValuesInAFrame) || reading_->valuesParsedLast() > kValuesOfASmallScene)
            return false;
        building_.emplace(Template("scenes/" + *pendingScene_));
    }
    // valuesParsed leaves out files that were parsed earlier, so a scene read before counts as
    // large only by its components.
    const bool spread =
        reading_->valuesParsed() > kValuesOfASmallScene || building_->componentCount() > kComponentsReadInAFrame;
    if (!building_->readFields(kComponentsReadInAFrame)) return false;
    readyToGoIn_ = true;
    return !spread;
}

// The loop ends because destroy takes each object out of the root. Going from the last child suits
// siblingIndex, which searches from that end.
void World::clear() {
    while (root_.childCount() > 0) root_.child(root_.childCount() - 1).destroy();
    freeDestroyed();
}

void World::runStarts() {
    // A start may add to pendingStarts_, so the size is read anew each round and entries are
    // reached by index. A component that is gone leaves an empty reference, which is skipped.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        if (Component* component = pendingStarts_[i].get()) component->startIfDue();
    }
    pendingStarts_.clear();
}

void World::freeDestroyed() {
    const auto sayFarewell = [](Component& component) {
        // Clearing created_ here means that a component doomed both by itself and with its object
        // hears the farewell once, and one that was never created does not hear it.
        if (std::exchange(component.created_, false)) component.onDestroyed();
    };
    // A farewell may destroy more, and may still use anything that is going with it.
    for (std::size_t objects = 0, components = 0;
         objects < doomedObjects_.size() || components < doomedComponents_.size();) {
        if (components < doomedComponents_.size()) {
            sayFarewell(*doomedComponents_[components++]);
        } else {
            for (Component* component : doomedObjects_[objects++]->findAllInChildren<Component>(Search::everything)) {
                sayFarewell(*component);
            }
        }
    }
    // Ended routines go while the doomed components still exist, since locals left in their frames
    // may refer to them when destroyed.
    scheduler_.sweep();
    for (const Ref<Component>& doomed : doomedComponents_) {
        const Component* component = doomed.get();
        std::erase_if(component->object().components_, [&](const auto& owned) { return owned.get() == component; });
    }
    doomedComponents_.clear();
    // Cleared last, because the loop above reaches components_ through the object, which may be
    // doomed too.
    doomedObjects_.clear();
}

Object& createObject(std::string name, const Placement& placement) {
    return world().insert(std::make_unique<Object>(std::move(name)), placement);
}

Object& instantiate(const Object& original, const Placement& placement) {
    return world().insert(Twins::copy(original), placement);
}

Object& instantiate(const Template& source, const Placement& placement) {
    return instantiate(source.prototype(), placement);
}

Object* findByName(std::string_view name) {
    // Inactive objects are passed over, and the result is null if no active one has the name.
    return world().root().findIf(Search::activeOnly, [&](const Object& object) { return object.name() == name; });
}

Object* findByTag(std::string_view tag) {
    return world().root().findIf(Search::activeOnly, [&](const Object& object) { return object.hasTag(tag); });
}

std::vector<Object*> findAllByTag(std::string_view tag) {
    std::vector<Object*> all;
    world().root().findIf(Search::activeOnly, [&](Object& object) {
        if (object.hasTag(tag)) all.push_back(&object);
        // Returning false makes findIf go on past a match, so that all active objects are seen.
        return false;
    });
    return all;
}

}  // namespace crumple
