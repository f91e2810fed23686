#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/adverts/adverts.h"

namespace crumple {

class ImmediateGui;

/// The game's own advert. It covers the screen and holds the game still until its animation ends or it is skipped.
class HouseAdvert final : public Component {
public:
    static void describe(Schema<HouseAdvert>& schema);

    void finish() { result = AdvertResult::finished; }
    void skip() { result = AdvertResult::skipped; }
    /// Lets the game go on as it was.
    void close();

    std::optional<AdvertResult> result;

private:
    void onCreated() override;
    void onDestroyed() override;

    float scaleBefore_ = 1;
    bool pausedBefore_ = false;
    std::vector<Ref<ImmediateGui>> silenced_;  ///< They would draw, and take touches, over any canvas.
};

/// An advert service that needs no network: every placement is the house advert. One that a change of scene cuts short
/// has failed.
class HouseAdverts final : public Adverts {
public:
    void initialise(std::string_view /*gameId*/) override { readinessOwed_ = true; }
    bool isReady(std::string_view placement) const override;
    void show(std::string_view placement = kInterstitial) override;
    void update() override;

private:
    void end(AdvertResult result);

    std::string placement_;  ///< Empty between adverts.
    Ref<HouseAdvert> advert_;
    bool readinessOwed_ = false;
    bool startOwed_ = false;
    bool refusalOwed_ = false;
};

}  // namespace crumple
