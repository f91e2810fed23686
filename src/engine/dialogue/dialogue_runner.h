#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace crumple {

class DialogueScript;

/// Knows which scripts may be run, and starts them. The first one created lasts for the whole run.
class DialogueRunner final : public Component {
public:
    static inline Ref<DialogueRunner> Instance;

    /// The script stays registered until it is destroyed.
    void Register(DialogueScript& script);
    /// Runs the script nearest to `target`, unless it is running already. False if there is none.
    bool RunClosest(const Object& target);

private:
    struct Entry {
        Ref<DialogueScript> script;
        Ref<Task> run;
    };

    void onCreated() override;

    std::vector<Entry> scripts;
};

}  // namespace crumple
