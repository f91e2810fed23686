#pragma once

#include "engine/scene/component.h"

namespace crumple {

/// A coin in a map. Once touched it flies to the coin counter and pays there.
class CoinController final : public Component {
private:
    void onCreated() override;
    void onTriggerEnter(Collider& other) override;
    Routine flyToCounter();

    Ref<Object> counter;
    bool checkTrigger = false;
};

}  // namespace crumple
