/*
 * Keeps a list of registered scripts, each with the task of its latest run, and starts the one
 * nearest to a given object.
 */
#include "engine/dialogue/dialogue_runner.h"

#include "engine/base/log.h"
#include "engine/dialogue/dialogue_script.h"
#include "engine/scene/run_long_object.h"
#include "engine/scene/schema.h"

namespace crumple {

CRUMPLE_COMPONENT(DialogueRunner);

void DialogueRunner::Register(DialogueScript& script) {
    scripts.push_back({script, {}});
}

bool DialogueRunner::RunClosest(const Object& target) {
    // Destroyed scripts are dropped before distances are measured, and the list is then checked
    // for being empty, as there would be no minimum to dereference.
    std::erase_if(scripts, [](const Entry& entry) { return !entry.script || entry.script->destroyed(); });
    if (scripts.empty()) return false;
    Entry& closest = *std::ranges::min_element(scripts, {}, [&](const Entry& entry) {
        return distance(entry.script->object().position(), target.position());
    });
    if (closest.run && closest.run->running()) {
        logWarning("the dialogue {} is running already", closest.script->type().name());
    } else {
        closest.run = closest.script->startRoutine(closest.script->Run());
    }
    // True even if the script was running already: it tells that there was a script, not that one
    // was started.
    return true;
}

void DialogueRunner::onCreated() {
    claimForRun(Instance, *this);
}

}  // namespace crumple
