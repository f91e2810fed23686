/*
 * Turns the maps that describe an animation into a `Machine`, and checks animation files by
 * building machines from them. The constructor first lines up all layers, those of used files in
 * front, and merges their states by key. Only then does it read tracks and ways, as these refer to
 * other states and need each state's length. Tracks register the properties they touch in one list
 * for the whole machine, and refer to them by index.
 */
#include <fmt/core.h>

#include <deque>

#include "engine/animation/machine.h"
#include "engine/content/check.h"
#include "engine/content/content.h"
#include "engine/content/use_chain.h"
#include "engine/scene/fields.h"

namespace crumple {
namespace {

using Layers = std::vector<Value>;
using Names = std::vector<std::string>;

std::string fileOf(const std::string& name) {
    return fmt::format("animations/{}.yaml", name);
}

/// Puts the machines that `layers` use, directly or not, in front of them.
Layers withUsedMachines(std::span<const Value> layers, std::deque<Scope>& scopes) {
    Layers all;
    const Value arguments = lastGiven(layers, "with");
    if (const Value use = lastGiven(layers, "use")) {
        if (!content().has(fileOf(use.text()))) use.fail(fmt::format("unknown animation '{}'", use.text()));
        const UseChain reading(fileOf(use.text()), use, use.text());
        const Node& node = content().node(fileOf(use.text()));
        // The file's values refer to this scope even after the return. A deque does not move its
        // elements when it grows at the end, so deeper files can add their scopes while this one
        // is in use.
        Scope& scope = scopes.emplace_back(Scope{.constants = &content().constants()});
        scope.bindParameters(Value(node)["params"], arguments, use.text());
        const Value file(node, &scope);
        file.allowOnly({"params", "use", "with", "states", "start", "pace", "ignore"});
        all = withUsedMachines({&file, 1}, scopes);
    } else if (arguments) {
        arguments.fail("'with' needs 'use'");
    }
    // Own layers go last: if A uses B, the order is B, A, and what A gives wins.
    all.insert(all.end(), layers.begin(), layers.end());
    return all;
}

const Machine::State* readStateName(const Machine& machine, const Value& name) {
    const Machine::State* state = machine.findState(name.text());
    if (!state) name.fail(fmt::format("unknown state '{}'", name.text()));
    return state;
}

// Finds or adds the property that a track is named after, and returns its index. Two states that
// both animate 'scale' share one index, while 'scale' in one and 'grow' in another fail, since
// both write the scale but combine differently with its value at rest.
std::size_t readProperty(Machine& machine, const Value& tracks, const Value& track) {
    const Node name = (track.isMap() ? track : tracks).nodeWithText(track.key());
    const Value where(name, tracks.scope());
    AnimatedProperty property(where.text(), where);
    for (std::size_t i = 0; i < machine.properties.size(); ++i) {
        const AnimatedProperty& known = machine.properties[i];
        if (!known.sharesStorageWith(property)) continue;
        if (known.mix() == property.mix()) return i;
        where.fail(fmt::format("'{}' and '{}' would fight; keep to one", known.name(), property.name()));
    }
    machine.properties.push_back(std::move(property));
    return machine.properties.size() - 1;
}

// `length` is that of the state, and no key may lie outside it. A track that is not a map becomes
// a single key at 0, whose value holds throughout.
auto readTrackKeys(const Value& track, const AnimatedProperty& property, float length, Ease ease) {
    using Keys = decltype(Machine::Track::keys);
    const auto readValue = [&](const Value& value) {
        return value ? std::optional(property.parse(value)) : std::nullopt;
    };
    const auto readTime = [&](const Value& value) {
        const float time = value.as<Moment>().within(length);
        if (time < 0 || time > length) value.fail(fmt::format("the state lasts {} seconds", length));
        return time;
    };
    if (!track.isMap()) return Keys{{0, readValue(track), ease}};

    // A flag is true at anything but 0, so a blend from 0 to 1 would switch it on at once instead
    // of at the key's time.
    ease = property.isFlag() ? Ease::step : track["ease"].orElse(ease);
    if (const Value keys = track["keys"]) {
        track.allowOnly({"keys", "ease"});
        return readKeys<std::optional<Sample>>(keys, ease, readTime, readValue);
    }
    track.allowOnly({"from", "to", "ease", "begin", "end"});
    const float begin = track["begin"] ? readTime(track["begin"]) : 0;
    const float end = track["end"] ? readTime(track["end"]) : length;
    if (end < begin) track.fail("it ends before it begins");
    return Keys{{begin, readValue(track["from"]), ease}, {end, readValue(track.require("to")), ease}};
}

void readTracks(Machine& machine, Machine::State& state, const Layers& layers) {
    const Ease ease = lastGiven(layers, "ease").orElse(Ease::linear);
    for (const Value& layer : layers) {
        const Value tracks = layer["tracks"];
        for (const Value& track : tracks.members()) {
            const std::size_t property = readProperty(machine, tracks, track);
            // A later layer replaces the whole track, not single keys. Erasing comes before the
            // check for an empty track, so that a layer can remove an inherited one by giving it
            // no value.
            std::erase_if(state.tracks, [&](const Machine::Track& old) { return old.property == property; });
            if (!track) continue;
            state.tracks.push_back({property, readTrackKeys(track, machine.properties[property], state.seconds, ease)});
        }
    }
}

void readWays(const Machine& machine, Machine::State& state, const Layers& layers) {
    state.on = lastGiven(layers, "on").orElse(Names{});
    state.when = lastGiven(layers, "when").orElse(Names{});
    state.unless = lastGiven(layers, "unless").orElse(Names{});

    if (const Value from = lastGiven(layers, "from")) {
        for (const Value& name : from.isText() ? Layers{from} : from.items()) {
            state.from.push_back(readStateName(machine, name));
        }
    } else {
        // Without `from`, a state can be reached from all others, but from itself only with
        // `replay`.
        for (const Machine::State& other : machine.states) {
            if (&other != &state) state.from.push_back(&other);
        }
    }
    if (lastGiven(layers, "replay").orElse(false)) state.from.push_back(&state);

    if (const Value next = lastGiven(layers, "next")) state.next = readStateName(machine, next);
    // Comes after `next`, so a loop wins over it.
    if (lastGiven(layers, "loop").orElse(false)) state.next = &state;
    if (state.next && state.seconds <= 0) layers.back().fail("a state that loops or has a 'next' needs 'seconds'");
}

/// A machine with required parameters is checked wherever it is used.
void checkMachines(Findings& findings) {
    for (const std::string& name : content().list("animations", ".yaml")) {
        findings.attempt([&] {
            const Value file(content().node(fileOf(name)));
            for (const Value& parameter : file["params"].members()) {
                if (parameter.node().text == "required") return;
            }
            // Stands for a user that writes `use` with this name and nothing else.
            Node user{.kind = Node::Kind::map, .items = {file.nodeWithText(name)}};
            user.items[0].key = "use";
            const Machine machine(Layers{Value(user)});
        });
    }
}

const ContentCheck kCheck(checkMachines);

}  // namespace

// In a state of 2 seconds, "50%" is a share of 0.5 and gives 1, "0.5" gives 0.5, and "-0.5" keeps
// the full share and gives 2 - 0.5 = 1.5.
Moment Codec<Moment>::read(const Value& value) {
    const std::string text = value.text();
    if (text.ends_with('%')) {
        const Node percent = value.nodeWithText(text.substr(0, text.size() - 1));
        return {.share = Value(percent).as<float>() / 100};
    }
    const float seconds = value.as<float>();
    return {.seconds = seconds, .share = seconds < 0 ? 1.0f : 0.0f};
}

Machine::Machine(std::span<const Value> ownLayers) {
    std::deque<Scope> scopes;
    const Layers layers = withUsedMachines(ownLayers, scopes);

    std::vector<Layers> layersOfState;
    for (const Value& layer : layers) {
        // Ignored names add up over the layers, while a later layer's `name` or `seconds` replaces
        // the earlier one.
        for (const std::string& name : layer["ignore"].orElse(Names{})) ignored.push_back(name);
        for (const Value& state : layer["states"].members()) {
            state.allowOnly(
                {"name", "on", "when", "unless", "from", "replay", "seconds", "ease", "tracks", "loop", "next"});
            if (!findState(state.key())) {
                states.push_back({.key = state.key(), .name = state.key()});
                layersOfState.emplace_back();
            }
            // `layersOfState` runs parallel to `states`, so one index serves both.
            const std::size_t index = findState(state.key()) - states.data();
            states[index].name = state["name"].orElse(states[index].name);
            states[index].seconds = state["seconds"].orElse(states[index].seconds);
            layersOfState[index].push_back(state);
        }
    }
    if (states.empty()) layers.back().fail("an animation needs 'use' or 'states'");

    // No state may be added from here on: `next`, `from` and `start` point into `states`, and
    // growth could leave them dangling. The lengths must be final too, as key times are measured
    // against them.
    for (std::size_t i = 0; i < states.size(); ++i) {
        readTracks(*this, states[i], layersOfState[i]);
        readWays(*this, states[i], layersOfState[i]);
    }
    const Value startName = lastGiven(layers, "start");
    start = startName ? readStateName(*this, startName) : &states.front();
    pace = lastGiven(layers, "pace").orElse(pace);
}

}  // namespace crumple
