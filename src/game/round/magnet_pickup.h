#pragma once

#include "engine/scene/component.h"

namespace crumple {

/// A pickup that flies to the figure once its magnet's circle has touched it.
class MoveItem final : public Component {
public:
    static void describe(Schema<MoveItem>& schema);

    void onTriggerEnter(Collider& other) override;
    Routine StartMove();

private:
    bool isCollected = false;
};

}  // namespace crumple
