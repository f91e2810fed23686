#pragma once

#include <optional>
#include <span>

#include "engine/animation/curve.h"
#include "engine/animation/property.h"
#include "engine/scene/game_time.h"

namespace crumple {

/// A time within a state: seconds from its start, negative seconds from its end, or a share of it such as "50%".
struct Moment {
    float seconds = 0;
    float share = 1;

    float within(float length) const { return share * length + seconds; }
};

template <>
struct Codec<Moment> {
    static Moment read(const Value& value);
};

/// The states of an animation and the ways between them (see docs/content.md). It never changes once it is read, so
/// every copy of an object shares it.
struct Machine {
    struct Track {
        std::size_t property;
        /// A key without a value has the one that the property had when the state began.
        std::vector<Keyframe<std::optional<Sample>>> keys;
    };

    struct State {
        std::string key;
        std::string name;  ///< A second name, which a parameter can choose.
        float seconds = 0;
        std::vector<Track> tracks;
        const State* next = nullptr;  ///< Itself, if it loops.

        std::vector<std::string> on;      ///< The triggers that lead here,
        std::vector<std::string> when;    ///< the flags that do by turning true,
        std::vector<std::string> unless;  ///< and those that do by turning false.
        std::vector<const State*> from;
    };
    /// One of a state's three lists of what leads to it.
    using Cause = std::vector<std::string> State::*;

    /// `layers` are the maps that describe it, the template's first.
    explicit Machine(std::span<const Value> layers);
    Machine(const Machine&) = delete;

    const State* findState(std::string_view name) const;
    bool hasTrigger(std::string_view name) const;
    bool hasFlag(std::string_view name) const;
    /// Where a trigger or a change of a flag leads from `current`; null if nowhere.
    const State* follow(const State& current, Cause cause, std::string_view name) const;

    std::vector<AnimatedProperty> properties;
    std::vector<State> states;
    const State* start = nullptr;
    Pace pace = Pace::real;
    std::vector<std::string> ignored;  ///< Triggers and flags that code may use, to no effect.
};

}  // namespace crumple
