#pragma once

#include <memory>
#include <vector>

#include "engine/base/block_pool.h"
#include "engine/base/ref.h"
#include "engine/scene/game_time.h"
#include "engine/scene/routine.h"

namespace crumple {

class Component;
struct Action;

/// A routine that has been started. A `Ref<Task>` is the way to stop it or to ask whether it still runs.
class Task final : public Referable, public Pooled {
public:
    bool running() const { return !ended_; }
    void stop() { ended_ = true; }

private:
    friend class Scheduler;
    Task(Component& owner, Routine routine) : owner_(&owner), routine_(std::move(routine)) {}

    Component* owner_;
    Routine routine_;
    Routine::Suspension suspension_;
    double dueAt_ = 0;
    std::uint64_t suspendedInFrame_ = 0;
    bool ended_ = false;
};

/// Runs a world's routines and delayed calls, each in the order in which they were started.
class Scheduler {
public:
    /// More routines than a busy scene runs at once, so that starting one in play needs no room for it.
    static constexpr std::size_t kTasksKept = 512;

    explicit Scheduler(const GameTime& time) : time_(time) { tasks_.reserve(kTasksKept); }

    Task& start(Component& owner, Routine routine);
    void stopAll(const Component& owner);

    void callLater(Component& target, const Action& action, float seconds);
    void cancelCalls(const Component& target, const Action& action);

    void runFrame();
    /// Resumes the routines that wait for the end of the frame or for a physics step.
    void resumeAll(Wait::Kind moment);
    /// Frees the routines that have ended. None may be running.
    void sweep();

    std::size_t routineCount() const;

private:
    struct DelayedCall {
        Ref<Component> target;
        const Action* action;
        double dueAt;
        std::uint64_t madeInFrame;
    };

    void resume(Task& task);
    bool isDue(const Task& task) const;
    bool hasPassed(double moment, Pace pace) const;

    const GameTime& time_;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<DelayedCall> calls_;
};

}  // namespace crumple
