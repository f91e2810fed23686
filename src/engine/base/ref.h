#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace crumple {

/// Something that a `Ref` can point at. Game thread only.
class Referable {
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

private:
    template <class>
    friend class Ref;

    /// A slot is reused, under a new generation, so a stale handle never meets the next tenant.
    struct Slot {
        Referable* tenant;
        std::uint32_t generation;
    };
    struct Handle {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;  ///< 0 for a handle that never had a target.
    };

    static Referable* find(Handle handle) {
        return handle.generation != 0 && slots_[handle.slot].generation == handle.generation
                   ? slots_[handle.slot].tenant
                   : nullptr;
    }
    [[noreturn]] static void failEmpty(const std::type_info& wanted);

    static std::vector<Slot> slots_;
    static std::vector<std::uint32_t> freeSlots_;
    Handle handle_;
};

/// A checked handle: once its target is gone it reads as empty, and following an empty one is a reported bug rather
/// than a wild pointer. `T` may be incomplete where the handle is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) handle_ = static_cast<const Referable*>(target)->handle_;
    }
    Ref(T& target) : Ref(&target) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(Referable::find(handle_)); }
    explicit operator bool() const { return Referable::find(handle_) != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) [[unlikely]] {
            Referable::failEmpty(typeid(T));
        }
        return *target;
    }

    bool operator==(const Ref& other) const { return Referable::find(handle_) == Referable::find(other.handle_); }

private:
    Referable::Handle handle_;
};

}  // namespace crumple
