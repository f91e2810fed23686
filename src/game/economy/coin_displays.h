#pragma once

#include "engine/scene/component.h"

namespace crumple {

class Text;

/// Shows the balance, always up to date.
class CheckShowCoin final : public Component {
public:
    static void describe(Schema<CheckShowCoin>& schema);

private:
    void update() override;

    Ref<Text> txtCoinmain;
};

/// Shows the balance as it was when last asked, so that an animation can deliver the coins first.
class CheckShowCoin1 final : public Component {
public:
    static void describe(Schema<CheckShowCoin1>& schema);

    void UpdateTextCoins();
    void ACheckTurnOn() { UpdateTextCoins(); }

private:
    void onCreated() override { UpdateTextCoins(); }

    Ref<Text> txtCoinmain;
};

}  // namespace crumple
