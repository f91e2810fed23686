#pragma once

#include <string_view>

#include "engine/base/current.h"
#include "engine/base/signal.h"

namespace crumple {

constexpr std::string_view kInterstitial = "video";
constexpr std::string_view kRewardedVideo = "rewardedVideo";

enum class AdvertResult { finished, skipped, failed };

/// The video-advert service. It reports at the start of a later frame, never from inside a call.
class Adverts : public Current<Adverts> {
public:
    virtual ~Adverts() = default;

    /// May be called again at any time.
    virtual void initialise(std::string_view gameId) = 0;
    virtual bool isReady(std::string_view placement) const = 0;
    virtual void show(std::string_view placement = kInterstitial) = 0;

    /// Delivers the reports that are due.
    virtual void update() = 0;

    Signal<std::string_view /*placement*/> becameReady;
    Signal<std::string_view /*message*/> failed;
    Signal<std::string_view /*placement*/> started;
    Signal<std::string_view /*placement*/, AdvertResult> ended;
};

inline Adverts& adverts() {
    return Adverts::current();
}

}  // namespace crumple
