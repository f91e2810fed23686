#pragma once

#include <optional>

#include "engine/base/current.h"
#include "engine/base/random.h"
#include "engine/base/signal.h"
#include "engine/scene/game_time.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/template.h"

namespace crumple {

/// Where a new copy goes before any of its callbacks run. What is left out stays as the original has it, locally.
struct Placement {
    Object* parent = nullptr;
    std::optional<Vec2> position = {};   ///< In the world.
    std::optional<float> rotation = {};  ///< In the world.
    std::optional<bool> active = {};

    void applyTo(Object& object) const;
};

/// Every object of the running game, with its clock, its chance and its routines.
class World : public Current<World> {
public:
    explicit World(std::uint64_t seed);
    ~World();

    GameTime& time() { return time_; }
    Random& chance() { return chance_; }
    Random& cosmeticChance() { return cosmeticChance_; }
    /// The unseen parent of the top-level objects.
    Object& root() { return root_; }
    /// Brings an object from outside into the world, where it is created if it is active.
    Object& insert(std::unique_ptr<Object> object, const Placement& placement);

    /// Replaces the scene at the end of the frame with scenes/<name>.yaml. A scene whose files have not been parsed
    /// before is read over the ends of several frames first, while the old one, usually behind a curtain, goes on.
    void loadScene(std::string name);
    const std::string& sceneName() const { return sceneName_; }
    bool sceneLoadPending() const { return pendingScene_.has_value(); }
    /// Makes an object top-level and spares it when the scene changes.
    void keepAcrossScenes(Object& object);
    /// After a new scene's objects have been created, and before they start.
    Signal<> sceneLoaded;

    /// The list in which a module keeps its running components of one kind, to go through them each frame.
    template <class T>
    Roster<T>& roster() {
        // Found by a number of its own rather than by its name, since some rosters are gone through every frame.
        static const std::size_t index = rosterCount_++;
        if (index >= rosters_.size()) rosters_.resize(index + 1);
        std::shared_ptr<void>& kept = rosters_[index];
        if (!kept) kept = std::make_shared<Roster<T>>();
        return *static_cast<Roster<T>*>(kept.get());
    }

    /// Tells every running component that the app has left the screen or come back.
    void announceBackground(bool away);
    std::size_t objectCount();
    std::size_t routineCount() const { return scheduler_.routineCount(); }
    /// How many components run each frame's update.
    std::size_t updating() const { return phases_[Component::kUpdate].size(); }

    // The pieces of a frame; `Engine` puts them in order.

    void beginFrame(float realSeconds);
    /// Runs each physics step that is due: the per-step callbacks, `simulate`, then the routines that waited for it.
    void runPhysicsSteps(const std::function<void(float seconds)>& simulate);
    /// Per-frame callbacks, routines and delayed calls.
    void update();
    void lateUpdate();
    /// End-of-frame routines, then destruction.
    void endFrame();
    void loadPendingScene();
    /// Destroys everything now, run-long objects included.
    void clear();

private:
    friend class Component;
    friend class Object;

    void runStarts();
    void freeDestroyed();
    /// True once the pending scene can go in, at the end of this frame.
    bool buildPendingScene();

    GameTime time_;
    Random chance_;
    Random cosmeticChance_;
    std::array<Roster<Component>, Component::kPhases> phases_;
    /// Each kind of member's by its index, which all worlds share.
    std::vector<std::shared_ptr<void>> rosters_;
    static inline std::size_t rosterCount_ = 0;
    Object root_;
    std::vector<std::unique_ptr<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Component*> activationStack_;
    Scheduler scheduler_{time_};
    std::string sceneName_;
    std::optional<std::string> pendingScene_;
    std::optional<ReadAhead> reading_;
    std::optional<Loader> building_;  ///< The pending scene, once its files are read.
    bool readyToGoIn_ = false;
};

inline World& world() {
    return World::current();
}
inline GameTime& gameTime() {
    return world().time();
}
/// What the rules draw on. The same seed gives the same game, whatever happens on the screen.
inline Random& chance() {
    return world().chance();
}
/// What only the looks and sounds draw on: particles, backdrops, sound variants, shakes. A screen that draws more or
/// less of them, or a menu that is seen for longer, leaves the rules' draws as they are.
inline Random& cosmeticChance() {
    return world().cosmeticChance();
}

Object& createObject(std::string name, const Placement& placement = {});
/// Copies an object with its children and its components' declared fields.
Object& instantiate(const Object& original, const Placement& placement = {});
Object& instantiate(const Template& source, const Placement& placement = {});

// Searches find active objects only, and go through the whole tree: keep what they find.

Object* findByName(std::string_view name);
Object* findByTag(std::string_view tag);
std::vector<Object*> findAllByTag(std::string_view tag);

template <class T>
T* findComponent() {
    return world().root().findInChildren<T>();
}

template <class T>
std::vector<T*> findComponents() {
    return world().root().findAllInChildren<T>();
}

}  // namespace crumple
