#pragma once

#include "game/shared/ragdoll.h"

namespace crumple {

class NetworkView;
struct Player;

/// The player with the highest published total, and of equals the earlier in the room. Null until every total is in.
const Player* findWinner();

/// One copy of a player's figure in a match. The own copy flies, rests, and publishes its score and its result; the
/// other player's only follows what its owner sends.
class PlayerMovementPVP final : public Ragdoll {
public:
    static void describe(Schema<PlayerMovementPVP>& schema);
    /// The copy created last: the other player's, for as long as there is one.
    static inline Ref<PlayerMovementPVP> Instance;

    bool isMine() const;
    void _ADDFORCE(float charge);
    void showBoneALL() override;

    void RemoveCameraTarget();
    void ReAddCameraTarget();

    /// These two ask this copy's owner for the finish and for the result. Without an opponent they need the own copy.
    void NowCheckFinishGame();
    void NowCheckFinalResult();

    // The remote calls. Only the own copy finishes or takes a result, and each only once.
    void SetKineMatic();
    void FinishLocalGame();
    /// Does nothing until both totals are in.
    void FinishResult();

    /// The match has been won, lost or broken off.
    bool hasResult() const { return hasResult_; }

private:
    void onCreated() override;
    void start() override;
    void update() override;
    void showCountdown(int digit) override;

    void endFlight();
    void publishTally() const;
    void takeResult(const char* outcome);

    Ref<NetworkView> view;
    bool finished_ = false;
    bool hasResult_ = false;
};

/// Makes the `BodySync` beside it drop any state that leaps impossibly far.
class PlayerControlNet final : public Component {
private:
    void start() override;
};

}  // namespace crumple
