#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/adverts/adverts.h"

namespace crumple {

/// Adverts that show nothing, and end on the next frame as they have been told to.
class ScriptedAdverts final : public Adverts {
public:
    void initialise(std::string_view gameId) override;
    bool isReady(std::string_view placement) const override;
    void show(std::string_view placement = kInterstitial) override;
    void update() override;

    /// How adverts end from now on. Without one, none is available.
    std::optional<AdvertResult> outcome = AdvertResult::finished;

private:
    struct Request {
        std::string placement;
        std::optional<AdvertResult> outcome;
    };

    std::vector<Request> requests_;
    bool readinessOwed_ = false;
};

}  // namespace crumple
