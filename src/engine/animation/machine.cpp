/*
 * Answers questions about a finished machine by plain search through its states, which hold the
 * names that lead to them.
 */
#include "engine/animation/machine.h"

namespace crumple {
namespace {

bool lists(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

const Machine::State* Machine::findState(std::string_view name) const {
    const auto found = std::ranges::find_if(states, [&](const State& s) { return s.key == name || s.name == name; });
    return found == states.end() ? nullptr : &*found;
}

bool Machine::hasTrigger(std::string_view name) const {
    return lists(ignored, name) || std::ranges::any_of(states, [&](const State& s) { return lists(s.on, name); });
}

bool Machine::hasFlag(std::string_view name) const {
    return lists(ignored, name) ||
           std::ranges::any_of(states, [&](const State& s) { return lists(s.when, name) || lists(s.unless, name); });
}

// The first state in `states` wins when several list the name. `from` may hold a state twice, say
// by name and by `replay`, so any count above 0 will do.
const Machine::State* Machine::follow(const State& current, Cause cause, std::string_view name) const {
    for (const State& state : states) {
        if (lists(state.*cause, name) && std::ranges::count(state.from, &current) > 0) return &state;
    }
    return nullptr;
}

}  // namespace crumple
