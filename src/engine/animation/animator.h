#pragma once

#include <functional>

#include "engine/animation/puppet.h"
#include "engine/scene/call.h"

namespace crumple {

/// Plays a `Machine` on its object (see docs/content.md).
///
/// A trigger is taken at once or not at all. While the animator is not running it still changes state, and plays that
/// state once it runs. Deactivating the object rebinds it; disabling the animator only pauses it.
class Animator final : public Component {
public:
    static void describe(Schema<Animator>& schema);
    /// Moves every playing animator on by a frame.
    static void advanceAll();

    void setTrigger(const std::string& trigger);
    /// A flag works like a trigger at the moment that it changes.
    void setFlag(const std::string& flag, bool value);
    /// Back to the first pose and the starting state, with every flag false.
    void rebind();
    /// Starts a state from its beginning, wherever the animator is.
    void play(const std::string& state);
    bool inState(std::string_view state) const;

    const Machine& machine() const { return puppet_.machine(); }

private:
    struct Event {
        static void describe(Schema<Event>& schema);

        std::string state;
        Moment at;
        Calls call;
    };

    void onEnabled() override;
    void onDisabled() override { seat_.leave(); }
    void onDeactivated() override { rebind(); }

    std::string findProblem() const;
    const Machine::State& state() const { return state_ ? *state_ : *machine().start; }
    const Machine::State* expectState(std::string_view name) const;
    void follow(Machine::Cause cause, std::string_view name);
    void enter(const Machine::State& state);
    void beginState();
    void advance(double seconds);
    void reachStop();
    float findStopAfter(float time) const;
    std::optional<float> timeOf(const Event& event, const Machine::State& state) const;

    Puppet puppet_;
    std::vector<Event> events_;

    const Machine::State* state_ = nullptr;
    double time_ = 0;
    float stop_ = 0;  ///< The time of the next event, or else the end of the state.
    std::vector<std::string> raisedFlags_;
    unsigned entries_ = 0;  ///< Tells whether something that the animator called has changed its state.
    bool rewindDue_ = true;
    bool beginDue_ = true;
    bool finished_ = false;
    Roster<Animator>::Seat seat_;
};

/// Rules for a field that refers to an animator, so that the content check knows what the code expects of it:
/// `schema.field("anim", &X::anim).check(hasTriggers({"On", "Off"}))`. An empty reference passes.
using AnimatorRule = std::function<std::string(const Ref<Animator>&)>;
AnimatorRule hasTriggers(std::initializer_list<const char*> triggers);
AnimatorRule hasFlags(std::initializer_list<const char*> flags);
AnimatorRule hasStates(std::initializer_list<const char*> states);

}  // namespace crumple
