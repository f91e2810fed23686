#pragma once

#include "engine/scene/component.h"

namespace crumple {

/// The coins that a match puts at stake, which it settles once: by its result, or by the player's leaving before it.
/// Leaving costs what going to the background costs, by any road: a button, a lost connection, or closing the game,
/// which the next start settles.
struct MatchStake {
    /// What leaving the match for the background, or for good before its result, takes: half, the smaller half.
    static int departureCost(int balance) { return balance / 2; }

    /// As the match starts with an opponent. It is stored at once, so that it outlives the game being killed.
    static void open();
    /// The match has been settled, or the opponent has left, after which leaving costs nothing.
    static void close();
    /// Charges a departure if the stake is still open, says so, and closes it.
    static void chargeDeparture();
};

/// At the start of the game, settles a match that the last run left before its result.
class AbandonedMatch final : public Component {
private:
    void start() override;
};

}  // namespace crumple
