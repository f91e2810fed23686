/*
 * Runs the built-in advert through its three endings and checks the result that each reports. The
 * fixture collects results from the service's signal, and watchFor drives the service and the
 * world together, since the advert needs both to progress. While an advert shows, game time stands
 * still and the overlay is disabled; afterwards both must be as they were.
 */
#include "game/economy/house_advert.h"

#include "engine/scene/schema.h"
#include "engine/ui/immediate_gui.h"
#include "game/shared/round_state.h"
#include "services/localization/localization.h"
#include "services/preferences/preferences.h"
#include "services/settings/settings.h"
#include "support/engine_test.h"

namespace crumple {
namespace {

/// Stands for the colour picker, which draws over every canvas.
class Overlay final : public ImmediateGui {
public:
    static void describe(Schema<Overlay>&) {}

private:
    void onGui() override {}
};
CRUMPLE_COMPONENT(Overlay);

class HouseAdvertTest : public EngineTest {
protected:
    HouseAdvertTest() {
        service.ended.connect([this](std::string_view, AdvertResult result) { results.push_back(result); });
    }
    // The world is emptied before the members go, so components are destroyed while the service
    // and the results list that its signal writes to still exist.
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
    // A scale other than 1 shows that the advert restores the value it found and does not just
    // reset it.
    gameTime().setScale(0.05f);
    const auto& overlay = spawn("Overlay: {}").get<Overlay>();
    service.show(kRewardedVideo);
    // The advert is still running after 4.8 seconds and over by 5.2, although game time is stopped
    // meanwhile.
    watchFor(4.8f);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(gameTime().scale(), 0);
    EXPECT_FALSE(overlay.enabled()) << "it would take touches meant for the advert";
    watchFor(0.4f);
    EXPECT_TRUE(overlay.enabled());

    service.show(kRewardedVideo);
    findComponent<HouseAdvert>()->skip();
    watchFor(0.1f);

    service.show(kRewardedVideo);
    // Destroying the advert from outside must still report a result, or the game would stay on
    // hold.
    findComponent<HouseAdvert>()->object().destroy();
    watchFor(0.1f);

    EXPECT_EQ(results, (std::vector{AdvertResult::finished, AdvertResult::skipped, AdvertResult::failed}));
    EXPECT_EQ(gameTime().scale(), 0.05f);
    EXPECT_FALSE(BadLogic::pause);
}

}  // namespace
}  // namespace crumple
