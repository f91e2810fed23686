/*
 * Keeps the table of slots through which references find their targets. Construction takes a free
 * slot, or adds one, and destruction hands it back under a new generation.
 */
#include "engine/base/ref.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

#include "engine/base/ensure.h"

namespace crumple {

constinit std::vector<Referable::Slot> Referable::slots_;
constinit std::vector<std::uint32_t> Referable::freeSlots_;

Referable::Referable() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        // Generations start at 1 because 0 marks a handle without a target.
        slots_.push_back({nullptr, 1});
    }
    Slot& slot = slots_[freeSlots_.back()];
    slot.tenant = this;
    handle_ = {freeSlots_.back(), slot.generation};
    freeSlots_.pop_back();
}

Referable::~Referable() {
    // This makes existing handles stale before another object can take the slot.
    ++slots_[handle_.slot].generation;
    freeSlots_.push_back(handle_.slot);
}

void Referable::failEmpty(const std::type_info& wanted) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(wanted.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    bug(fmt::format("followed an empty reference to {}", name ? name.get() : wanted.name()));
}

}  // namespace crumple
