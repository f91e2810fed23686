#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace crumple {

class Animator;
class Text;

/// What an outcome of `PelminConfig` adds to the balance; for a loss it is negative.
int coinsForOutcome(int outcome, int balance, int totalScore, bool opponentStayed);

/// The title at the end of a match. It states the outcome, and settles the stake.
class PlayerShowWinLose final : public Component {
public:
    static void describe(Schema<PlayerShowWinLose>& schema);

    void setColor(Color color);
    void StartFlipTitlePanel();

private:
    /// An event of the flip.
    Routine AStartChangeTitle();

    Ref<Animator> _thisAnimator;
    Ref<Animator> _thisAnimatorBounce;
    Ref<Text> title;
    bool settled_ = false;
};

}  // namespace crumple
