#pragma once

#include <string>

#include "engine/scene/component.h"
#include "protocol/web_api.h"

namespace crumple {

class Animator;

/// Fetches the server's redeem code, once a run.
class RedeemCodeManager final : public Component {
public:
    static void describe(Schema<RedeemCodeManager>&) {}
    static inline Ref<RedeemCodeManager> Instance;

    /// Empty until a code and a bonus have arrived.
    const std::string& getCurrentCode() const { return offer_.code; }
    int getCurrentBonus() const { return offer_.bonus; }

    /// Fetches the code if anything answers at `uri`.
    Routine GetRequest(std::string uri);
    Routine getCode();

private:
    void start() override;

    RedeemOffer offer_;
};

/// The confirm step of every redeem panel. It tells the player the outcome, and the caller whether coins were paid.
bool confirmRedeemCode(const std::string& typed, Animator& notice);

}  // namespace crumple
