/*
 * Builds a dialogue's tree by value from small chains, which `*` moves together into one.
 */
#include "engine/dialogue/steps.h"

#include "engine/base/ensure.h"

namespace crumple::dialogue {

using enum Step::Kind;

Chain Chain::WaitForButton() && {
    ensure(!steps.empty() && steps.back().kind == write, "only a write can wait for the button");
    steps.back().waitsForButton = true;
    return std::move(*this);
}

Chain operator*(Chain left, Chain right) {
    for (Step& step : right.steps) {
        // Looks at the last step on the left: in Option("Yes") * Do(f) * Option("No"), the Do goes
        // inside "Yes", and "No" starts a new entry beside it. Once wrapped by `Options`, the last
        // step is a choice, so what follows stands after it.
        const bool intoBody = step.kind != option && !left.steps.empty() && left.steps.back().kind == option;
        (intoBody ? left.steps.back().inside : left.steps).push_back(std::move(step));
    }
    return left;
}

Chain Show() {
    return {{{.kind = show}}};
}

Chain Hide() {
    return {{{.kind = hide}}};
}

Chain Write(float pause, std::string_view text) {
    if (text.empty()) return {};
    return {{{.kind = write, .text = std::string(text), .pause = pause}}};
}

Chain Do(std::function<void()> action) {
    return {{{.kind = act, .action = std::move(action)}}};
}

Chain Option(std::string_view text) {
    return {{{.kind = option, .text = std::string(text)}}};
}

// The chain must start with an option, as each of its direct steps is offered as a button, and
// must not be empty, as the script waits for a press.
Chain Options(Chain options) {
    return {{{.kind = choice, .inside = std::move(options.steps)}}};
}

Chain Back() {
    return {{{.kind = back}}};
}

Chain End() {
    return {{{.kind = end}}};
}

}  // namespace crumple::dialogue
