#pragma once

#include <utility>

namespace crumple {

/// Puts every `RunLong` value back as it was when the program started.
class RunLongValues {
public:
    static void resetAll() {
        for (RunLongValues* value = last_; value; value = value->previous_) value->reset();
    }

protected:
    RunLongValues() : previous_(std::exchange(last_, this)) {}
    ~RunLongValues() = default;

private:
    virtual void reset() = 0;

    static inline RunLongValues* last_ = nullptr;
    RunLongValues* previous_;
};

/// A static value that outlives scenes but not the run: it reads and assigns like a `T`, and every new world finds it
/// at its initial value, so one process can run the game many times. Only for variables of static storage.
template <class T>
class RunLong final : RunLongValues {
public:
    RunLong() : RunLong(T{}) {}
    explicit RunLong(T initial) : initial_(initial), value_(initial) {}
    RunLong(const RunLong&) = delete;

    RunLong& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }
    const T& get() const { return value_; }

private:
    void reset() override { value_ = initial_; }

    T initial_;
    T value_;
};

}  // namespace crumple
