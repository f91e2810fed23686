#pragma once

#include <array>
#include <memory>

#include "engine/animation/machine.h"
#include "engine/base/ref.h"

namespace crumple {

/// A machine's properties as they are on one object. It remembers how each is at rest, which is however content or code
/// last set it, so that relative tracks neither undo nor pile up on what others do.
class Puppet {
public:
    Puppet() = default;
    /// A copy, as an object made from a template has, keeps room for binding each property when it first plays.
    Puppet(const Puppet& other) : machine_(other.machine_), channels_(other.channels_) { makeRoom(); }
    Puppet& operator=(const Puppet& other) {
        machine_ = other.machine_;
        channels_ = other.channels_;
        makeRoom();
        return *this;
    }
    Puppet(Puppet&&) = default;
    Puppet& operator=(Puppet&&) = default;

    const Machine& machine() const { return *machine_; }

    /// Puts everything below `root` as it is at the beginning of the machine's first state, or else at rest.
    void rewind(Object& root);
    /// Notes the present values, for the keys that continue from them.
    void beginState();
    void pose(const Machine::State& state, float time);

private:
    friend struct Codec<Puppet>;

    struct Channel {
        Ref<Referable> holder;
        Sample rest;
        Sample written;   ///< If the property is no longer this, somebody else has set it.
        Sample animated;  ///< Before it was mixed with `rest`.
        Sample atEntry;
    };

    void makeRoom() {
        if (machine_) channels_.reserve(machine_->properties.size());
    }
    void bind(Object& root);
    void noticeOutsideChange(std::size_t index);
    void write(std::size_t index, Sample animated);
    Sample neutral(std::size_t index) const;

    std::shared_ptr<const Machine> machine_;
    std::vector<Channel> channels_;  ///< One for each of the machine's properties.
};

template <>
struct Codec<Puppet> {
    static constexpr std::array<std::string_view, 6> kKeys{"use", "with", "states", "start", "pace", "ignore"};

    static Puppet assemble(std::span<const Value> layers);
    static Puppet read(const Value& value) { return assemble({&value, 1}); }
    static void remap(Puppet& puppet, const Twins& twins);
};

}  // namespace crumple
