#include "game/economy/house_advert.h"

#include "game/shared/round_state.h"
#include "services/localization/localization.h"
#include "services/preferences/preferences.h"
#include "services/settings/settings.h"
#include "support/engine_test.h"

namespace crumple {
namespace {

class HouseAdvertTest : public EngineTest {
protected:
    HouseAdvertTest() {
        service.ended.connect([this](std::string_view, AdvertResult result) { results.push_back(result); });
    }
    ~HouseAdvertTest() override { world().clear(); }

    void watchFor(float seconds) {
        for (float watched = 0; watched < seconds; watched += GameTime::kFrame) {
            service.update();
            runFrames(1);
        }
    }

    Settings defaultSettings;
    Preferences memory;
    Localization language;
    HouseAdverts service;
    std::vector<AdvertResult> results;
};

TEST_F(HouseAdvertTest, HoldsTheGameUntilItFinishesIsSkippedOrIsCutShort) {
    gameTime().setScale(0.05f);
    service.show(kRewardedVideo);
    watchFor(4.8f);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(gameTime().scale(), 0);
    watchFor(0.4f);

    service.show(kRewardedVideo);
    findComponent<HouseAdvert>()->skip();
    watchFor(0.1f);

    service.show(kRewardedVideo);
    findComponent<HouseAdvert>()->object().destroy();
    watchFor(0.1f);

    EXPECT_EQ(results, (std::vector{AdvertResult::finished, AdvertResult::skipped, AdvertResult::failed}));
    EXPECT_EQ(gameTime().scale(), 0.05f);
    EXPECT_FALSE(BadLogic::pause);
}

}  // namespace
}  // namespace crumple
