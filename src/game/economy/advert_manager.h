#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace crumple {

/// Whether a rewarded video could be shown now.
bool rewardedVideoIsReady();

/// Shows adverts. A video carries no reward of its own: whoever offers one sets a request flag, and a video that
/// finishes pays every flag that is set and whose payer is in the scene. The others wait for a later video.
class AdManager final : public Component {
public:
    static void describe(Schema<AdManager>& schema);
    static inline Ref<AdManager> Instance;

    /// Pays nothing, however it ends.
    void ShowInsterstital();
    void ShowRewardedVideo();
    /// `ifNotFinished` is for giving controls back when the video is skipped, fails or is not ready. It goes with its
    /// owner, so it may capture the owner's `this`.
    void ShowRewardedVideo(Referable& owner, std::function<void()> ifNotFinished);

private:
    void onCreated() override;

    void onVideoFinished();
    void onVideoNotFinished();

    std::string gameID;
    Ref<Referable> asker_;
    std::function<void()> ifNotFinished_;
};

}  // namespace crumple
