#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace crumple {

/// Shows one of a networked map's variants, the same on every copy. Its owner chooses; for a room object, the master.
class MangerMapPVP final : public Component {
public:
    static void describe(Schema<MangerMapPVP>& schema);

private:
    void start() override { startRoutine(showChoice()); }
    Routine showChoice();

    std::vector<Ref<Object>> Maps;  ///< All inactive at first.
};

}  // namespace crumple
