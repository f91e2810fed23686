#include "engine/animation/animator.h"

#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace crumple {
namespace {

template <class Has>
AnimatorRule ruleFor(const char* kind, std::vector<std::string> names, Has has) {
    return [=](const Ref<Animator>& animator) -> std::string {
        for (const std::string& name : names) {
            if (animator && !(animator->machine().*has)(name)) return fmt::format("needs the {} '{}'", kind, name);
        }
        return {};
    };
}

}  // namespace

CRUMPLE_COMPONENT(Animator);

void Animator::Event::describe(Schema<Event>& schema) {
    schema.field("state", &Event::state).required();
    schema.field("at", &Event::at);
    schema.field("call", &Event::call).required();
}

void Animator::describe(Schema<Animator>& schema) {
    schema.compound("puppet", &Animator::puppet_);
    schema.field("events", &Animator::events_);
    schema.check([](const Animator& animator) { return animator.findProblem(); });
    schema.action("setTrigger", &Animator::setTrigger);
    schema.action("rebind", &Animator::rebind);
    schema.action("play", &Animator::play);
}

std::string Animator::findProblem() const {
    for (const AnimatedProperty& property : machine().properties) {
        if (!property.existsOn(object())) return fmt::format("there is no '{}' to animate", property.name());
    }
    for (const Event& event : events_) {
        const Machine::State* state = machine().findState(event.state);
        if (!state) return fmt::format("an event is in the unknown state '{}'", event.state);
        if (const float time = event.at.within(state->seconds); time < 0 || time > state->seconds) {
            return fmt::format("an event is outside the {} seconds of '{}'", state->seconds, event.state);
        }
    }
    return {};
}

void Animator::advanceAll() {
    world().roster<Animator>().forEach(
        [](Animator& animator) { animator.advance(gameTime().delta(animator.machine().pace)); });
}

void Animator::setTrigger(const std::string& trigger) {
    if (!machine().hasTrigger(trigger)) return logError("'{}' has no trigger '{}'", object().name(), trigger);
    follow(&Machine::State::on, trigger);
}

void Animator::setFlag(const std::string& flag, bool value) {
    if (!machine().hasFlag(flag)) return logError("'{}' has no flag '{}'", object().name(), flag);
    const bool wasRaised = std::erase(raisedFlags_, flag) > 0;
    if (value) raisedFlags_.push_back(flag);
    if (value != wasRaised) follow(value ? &Machine::State::when : &Machine::State::unless, flag);
}

void Animator::rebind() {
    raisedFlags_.clear();
    rewindDue_ = true;
    enter(*machine().start);
}

void Animator::play(const std::string& name) {
    if (const Machine::State* wanted = expectState(name)) enter(*wanted);
}

bool Animator::inState(std::string_view name) const {
    return expectState(name) == &state();
}

void Animator::onEnabled() {
    if (beginDue_) {
        beginState();
    } else if (!finished_) {
        world().roster<Animator>().join(*this, seat_);
    }
}

const Machine::State* Animator::expectState(std::string_view name) const {
    const Machine::State* found = machine().findState(name);
    if (!found) logError("'{}' has no state '{}'", object().name(), name);
    return found;
}

void Animator::follow(Machine::Cause cause, std::string_view name) {
    if (const Machine::State* next = machine().follow(state(), cause, name)) enter(*next);
}

void Animator::enter(const Machine::State& state) {
    state_ = &state;
    ++entries_;
    beginDue_ = true;
    if (running() && object().active()) beginState();
}

void Animator::beginState() {
    beginDue_ = finished_ = false;
    time_ = 0;
    stop_ = findStopAfter(-1);
    world().roster<Animator>().join(*this, seat_);

    if (std::exchange(rewindDue_, false)) puppet_.rewind(object());
    puppet_.beginState();
    puppet_.pose(state(), 0);
}

void Animator::advance(double seconds) {
    // A long frame goes from one event to the next, as short ones would, since any of them may change the course.
    while (running()) {
        const Machine::State& playing = state();
        if (time_ + seconds < stop_) {
            time_ += seconds;
            return puppet_.pose(playing, static_cast<float>(time_));
        }
        seconds -= stop_ - time_;
        time_ = stop_;

        const unsigned entry = entries_;
        reachStop();
        if (entries_ != entry) return;
        if (time_ < playing.seconds) continue;
        if (!playing.next) {
            finished_ = true;
            return seat_.leave();
        }
        enter(*playing.next);
    }
}

void Animator::reachStop() {
    // Events at the same time all fire, even if the pose or the first of them ends the state. They come after the pose,
    // so that what they set stays.
    const Machine::State& playing = state();
    const float now = std::exchange(stop_, findStopAfter(stop_));
    puppet_.pose(playing, now);
    for (const Event& event : events_) {
        if (timeOf(event, playing) == now) callAll(event.call, object());
    }
}

float Animator::findStopAfter(float time) const {
    float stop = state().seconds;
    for (const Event& event : events_) {
        if (const std::optional<float> at = timeOf(event, state()); at > time) stop = std::min(stop, *at);
    }
    return stop;
}

std::optional<float> Animator::timeOf(const Event& event, const Machine::State& state) const {
    return machine().findState(event.state) == &state ? std::optional(event.at.within(state.seconds)) : std::nullopt;
}

AnimatorRule hasTriggers(std::initializer_list<const char*> triggers) {
    return ruleFor("trigger", {triggers.begin(), triggers.end()}, &Machine::hasTrigger);
}

AnimatorRule hasFlags(std::initializer_list<const char*> flags) {
    return ruleFor("flag", {flags.begin(), flags.end()}, &Machine::hasFlag);
}

AnimatorRule hasStates(std::initializer_list<const char*> states) {
    return ruleFor("state", {states.begin(), states.end()}, &Machine::findState);
}

}  // namespace crumple
