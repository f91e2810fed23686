#pragma once

#include "engine/scene/component.h"

namespace crumple {

class PanelAnimator;
class Text;

/// A popup that shows an amount of coins gained.
class EffectAddCoin final : public Component {
public:
    static void describe(Schema<EffectAddCoin>& schema);
    static inline Ref<EffectAddCoin> Instance;

    void showCoin(int coin);

private:
    void onCreated() override;

    Ref<PanelAnimator> anim;
    Ref<Text> textCoin;
};

}  // namespace crumple
