#pragma once

#include "engine/base/signal.h"
#include "engine/dialogue/steps.h"
#include "engine/scene/component.h"

namespace crumple {

class DialogueBox;

/// A branching conversation. A subclass builds the tree; this runs it in a dialogue box, in scaled time.
class DialogueScript : public Component {
public:
    virtual std::string Description() const { return "Talk"; }
    virtual Routine Run();

    Ref<DialogueBox> box;
    Signal<> finished;

protected:
    virtual void OnStart() {}
    virtual dialogue::Chain Create() = 0;
    virtual void OnFinish() {}

private:
    /// A way out of the steps being run, on its way up to the choice that deals with it.
    enum class Exit { none, back, chooseAgain, end };

    Routine runSteps(const std::vector<dialogue::Step>* steps, bool topLevel);
    Routine runChoice(const dialogue::Step* choice, bool outermost);

    Exit exit = Exit::none;
};

}  // namespace crumple
