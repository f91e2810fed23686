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
    /// The player leaves before the title has settled the stake: by the result if there is one, or else as a
    /// departure.
    void settleOnLeaving();

private:
    /// An event of the flip.
    Routine AStartChangeTitle();
    /// Pays the stored outcome, and gives what it brought: a loss is negative.
    int settle();

    Ref<Animator> _thisAnimator;
    Ref<Animator> _thisAnimatorBounce;
    Ref<Text> title;
    bool settled_ = false;
};

}  // namespace crumple
