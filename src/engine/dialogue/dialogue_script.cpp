/*
 * Walks the tree of steps with two coroutines that call each other: `runSteps` goes through a
 * list, and `runChoice` runs the body of the chosen option. `exit` carries a way out upwards,
 * since a nested coroutine can end only itself.
 */
#include "engine/dialogue/dialogue_script.h"

#include "engine/base/ensure.h"
#include "engine/dialogue/dialogue_box.h"

namespace crumple {

using dialogue::Step;

Routine DialogueScript::Run() {
    OnStart();
    // Lives in this coroutine's frame, which keeps the pointers to its steps valid through every
    // wait below.
    const dialogue::Chain tree = Create();
    // An end outside any choice leaves `exit` set, which would stop the next run at its first
    // step.
    exit = Exit::none;
    co_await runSteps(&tree.steps, true);
    OnFinish();
    finished();
}

Routine DialogueScript::runSteps(const std::vector<Step>* steps, bool topLevel) {
    for (const Step& step : *steps) {
        switch (step.kind) {
            case Step::Kind::show: box->open(); break;
            case Step::Kind::hide: box->close(); break;
            case Step::Kind::write: co_await box->write(&step); break;
            case Step::Kind::act: step.action(); break;
            case Step::Kind::choice: co_await runChoice(&step, topLevel); break;
            case Step::Kind::option: bug("an option outside a choice");
            case Step::Kind::back: exit = Exit::back; break;
            case Step::Kind::end:
                box->close();
                exit = Exit::end;
                break;
        }
        if (exit != Exit::none) co_return;
    }
}

Routine DialogueScript::runChoice(const Step* choice, bool outermost) {
    for (;;) {
        std::size_t chosen = 0;
        co_await box->offer(&choice->inside, &chosen);
        co_await runSteps(&choice->inside[chosen].inside, false);
        const Exit taken = std::exchange(exit, Exit::none);
        if (taken == Exit::end || (taken == Exit::back && !outermost)) {
            // A back in an inner choice becomes `chooseAgain`, which makes the choice around it
            // offer its options anew. The outermost choice has none around it, so there a back,
            // like a body that simply runs out, repeats the choice itself. It also keeps an end to
            // itself, so steps after it still run.
            if (!outermost) exit = taken == Exit::end ? Exit::end : Exit::chooseAgain;
            co_return;
        }
    }
}

}  // namespace crumple
