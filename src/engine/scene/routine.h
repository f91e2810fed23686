#pragma once

#include <coroutine>
#include <type_traits>
#include <utility>

#include "engine/base/block_pool.h"

namespace crumple {

/// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { scaledTime, realTime, frame, endOfFrame, physicsStep, condition };

    Kind kind = Kind::frame;
    float seconds = 0;
    bool (*test)(const void* subject) = nullptr;
    const void* subject = nullptr;
};

/// A coroutine that runs across frames once it is handed to `Component::startRoutine`. It can await the waits below and
/// other routines.
///
/// g++ 12 miscompiles some coroutines in silence. Await in a statement of its own, never inside a condition; build any
/// argument that owns memory in a named local first; and never make a capturing lambda a routine. Take parameters by
/// value, since a reference may not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Where a started routine, or the innermost one that it awaits, has stopped and why.
    struct Suspension {
        Handle resumeAt;
        Wait wait;
    };

    /// Its frames come from the pool, since a busy flight starts and ends routines in many of its frames.
    struct promise_type : Pooled {
        Suspension* suspension = nullptr;
        Handle caller;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller) const {
        handle_.promise().caller = caller;
        handle_.promise().suspension = caller.promise().suspension;
        caller.promise().suspension->resumeAt = handle_;
    }
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct [[nodiscard]] WaitAwaiter {
    Wait wait;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const { routine.promise().suspension->wait = wait; }
    void await_resume() const {}
};

template <class Predicate>
struct [[nodiscard]] ConditionAwaiter {
    Predicate holds;

    bool await_ready() const { return holds(); }
    void await_suspend(Routine::Handle routine) const {
        const auto test = [](const void* subject) -> bool { return (*static_cast<const Predicate*>(subject))(); };
        routine.promise().suspension->wait = {.kind = Wait::Kind::condition, .test = test, .subject = &holds};
    }
    void await_resume() const {}
};

/// Scaled seconds. Like every timed wait, it lasts at least until the next frame.
inline WaitAwaiter seconds(float duration) {
    return {{Wait::Kind::scaledTime, duration}};
}
inline WaitAwaiter realSeconds(float duration) {
    return {{Wait::Kind::realTime, duration}};
}
inline WaitAwaiter nextFrame() {
    return {{Wait::Kind::frame}};
}
/// After this frame has been drawn.
inline WaitAwaiter endOfFrame() {
    return {{Wait::Kind::endOfFrame}};
}
/// After the next physics step and its contacts.
inline WaitAwaiter nextPhysicsStep() {
    return {{Wait::Kind::physicsStep}};
}

/// Tested at once, and then once a frame.
template <class Predicate>
ConditionAwaiter<Predicate> until(Predicate holds) {
    static_assert(std::is_trivially_destructible_v<Predicate>, "g++ 12 would destroy these captures twice");
    return {holds};
}

}  // namespace crumple
