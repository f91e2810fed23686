/*
 * Applies a machine's tracks to one object while telling its own writes from those of others.
 * `rewind` must come first, as it binds the channels that `pose` indexes. Before a write, the
 * present value is compared with the one last written, and a difference becomes the new value at
 * rest. `pose` samples the tracks of a state, and `write` mixes the result with the rest.
 */
#include "engine/animation/puppet.h"

#include "engine/scene/references.h"

namespace crumple {
namespace {

Sample sampleTrack(const Machine::Track& track, float time, Sample atEntry) {
    return sampleKeys(track.keys, time, [&](const std::optional<Sample>& value) { return value.value_or(atEntry); });
}

}  // namespace

void Puppet::rewind(Object& root) {
    if (channels_.empty()) bind(root);
    const std::vector<Machine::Track>& tracks = machine_->states.front().tracks;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        noticeOutsideChange(i);
        const auto track = std::ranges::find(tracks, i, &Machine::Track::property);
        // Properties that the first state leaves alone are written too, or they would keep what
        // another state did to them.
        write(i, track == tracks.end() ? neutral(i) : sampleTrack(*track, 0, neutral(i)));
    }
}

void Puppet::beginState() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        noticeOutsideChange(i);
        // Takes the unmixed value, since `write` mixes in `rest` again.
        channels_[i].atEntry = channels_[i].animated;
    }
}

void Puppet::pose(const Machine::State& state, float time) {
    for (const Machine::Track& track : state.tracks) {
        noticeOutsideChange(track.property);
        write(track.property, sampleTrack(track, time, channels_[track.property].atEntry));
    }
}

void Puppet::bind(Object& root) {
    channels_.resize(machine_->properties.size());
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Channel& channel = channels_[i];
        channel.holder = machine_->properties[i].bind(root);
        if (channel.holder) channel.rest = channel.written = machine_->properties[i].get(*channel.holder);
    }
}

void Puppet::noticeOutsideChange(std::size_t index) {
    Channel& channel = channels_[index];
    const AnimatedProperty& property = machine_->properties[index];
    if (!channel.holder) return;
    const Sample present = property.get(*channel.holder);
    if (present == channel.written) return;
    // With 'rotation' at rest at 10 and a 'turn' of 3, 13 was written. If code then sets 20, that
    // is the new rest, and the same turn gives 23.
    channel.rest = channel.written = present;
    // A relative track keeps its own share, but a replacing one goes on from the new value.
    if (property.mix() == AnimatedProperty::Mix::replace) channel.animated = present;
}

void Puppet::write(std::size_t index, Sample animated) {
    Channel& channel = channels_[index];
    const AnimatedProperty& property = machine_->properties[index];
    channel.animated = animated;
    switch (property.mix()) {
        case AnimatedProperty::Mix::replace: channel.written = animated; break;
        case AnimatedProperty::Mix::add: channel.written = channel.rest + animated; break;
        case AnimatedProperty::Mix::multiply: channel.written = channel.rest * animated; break;
    }
    if (channel.holder) property.set(*channel.holder, channel.written);
}

Sample Puppet::neutral(std::size_t index) const {
    const AnimatedProperty::Mix mix = machine_->properties[index].mix();
    return mix == AnimatedProperty::Mix::replace ? channels_[index].rest
                                                 : Sample(mix == AnimatedProperty::Mix::add ? 0 : 1);
}

Puppet Codec<Puppet>::assemble(std::span<const Value> layers) {
    Puppet puppet;
    puppet.machine_ = std::make_shared<Machine>(layers);
    puppet.makeRoom();
    return puppet;
}

void Codec<Puppet>::remap(Puppet& puppet, const Twins& twins) {
    for (Puppet::Channel& channel : puppet.channels_) channel.holder = twins.of(channel.holder.get());
}

}  // namespace crumple
