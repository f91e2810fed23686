#pragma once

#include "engine/scene/world.h"

namespace crumple {

/// Hands out copies of templates and takes them back to hand out again. What it holds goes with the scene.
class ObjectPool : public Current<ObjectPool> {
public:
    /// A copy that was taken back, at its template's placement again but otherwise as it was left; or else a new one.
    Object& spawn(const Template& source, const Placement& placement = {});
    /// Deactivates a copy of a template and keeps it for the next `spawn`.
    void despawn(Object& object);

private:
    struct Copies {
        std::vector<Ref<Object>> spare;
        std::size_t made = 0;
    };

    /// By template.
    std::map<std::string, Copies> copies_;
};

inline ObjectPool& objectPool() {
    return ObjectPool::current();
}

}  // namespace crumple
