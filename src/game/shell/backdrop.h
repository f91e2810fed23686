#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace crumple {

/// Shows one of a scene's backgrounds, at random. The editor has none until its map is played.
class Backgroundrand final : public Component {
public:
    static void describe(Schema<Backgroundrand>& schema);
    static inline Ref<Backgroundrand> Instance;

    void ShowBG();

private:
    void onCreated() override;

    std::vector<Ref<Object>> listBG;
    bool isCustomize = false;
    int isBG = 0;
};

}  // namespace crumple
