#pragma once

#include "engine/base/ensure.h"

namespace crumple {

/// Base of the things that a running game has one of: the world, the physics, the preferences. Whoever owns one decides
/// how long it lives; while it does, `current()` finds it. A test makes its own, real or fake, in the same way.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static T& current() {
        ensure(instance_ != nullptr, "used while none exists");
        return static_cast<T&>(*instance_);
    }

protected:
    Current() {
        ensure(instance_ == nullptr, "made while another exists");
        instance_ = this;
    }
    ~Current() { instance_ = nullptr; }

private:
    static inline Current* instance_ = nullptr;
};

}  // namespace crumple
