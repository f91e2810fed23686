#pragma once

#include <vector>

#include "engine/base/run_long.h"
#include "engine/scene/call.h"
#include "engine/scene/component.h"

namespace crumple {

class Button;
class Text;

/// Shows what a pick has won.
class PickReward final : public Component {
public:
    static void describe(Schema<PickReward>& schema);

    void show(int coins);
    void hide();

private:
    Ref<Object> txtBonus;
    Ref<Text> _txtBonus;
};

/// One closed chest of the pick game.
class PickSlot final : public Component {
public:
    static void describe(Schema<PickSlot>& schema);
    /// The slot that was just opened held a reward.
    static inline RunLong<bool> isReward;

    void reset(bool full);
    void open();
    /// Has the pick counted and paid, and shows the amount.
    void collect();

    Ref<Button> button;

private:
    Ref<PickReward> reward;
    Calls onReset;
    Calls onOpenFull;  ///< Without one the slot pays nothing.
    Calls onOpenEmpty;
    bool holdsReward = false;
};

/// The treasure chest's game: the player opens as many of its slots as there are picks, one at a time.
class PickGame final : public Component {
public:
    static void describe(Schema<PickGame>& schema);

    void pick(int slot);

private:
    void onEnabled() override;

    Routine reveal(Ref<PickSlot> slot);

    std::vector<Ref<PickSlot>> slots;
    int emptySlots = 1;
    float collectTime = 0.35f;
    float newRoundTime = 0.25f;
    int freePicks = 0;
    bool revealing = false;
};

}  // namespace crumple
