#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/graphics/screen.h"
#include "engine/scene/run_long_object.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/round/score_tally.h"
#include "game/shared/round_state.h"
#include "game/shell/sound_bank.h"
#include "game/shell/toast.h"
#include "services/localization/localization.h"
#include "services/platform/platform.h"
#include "services/preferences/preferences.h"
#include "services/settings/settings.h"

namespace crumple {
namespace {

bool saveScreenshot(const std::filesystem::path& file) {
    std::error_code ignored;  // Opening the file fails too if its folder cannot be made.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary);
    if (!(out << screen().capture().toPng() << std::flush)) logWarning("cannot write {}", file.string());
    return out.good();
}

}  // namespace

/// Shares the screen: its picture goes to the cache folder, and a boast to the clipboard.
class ShareScreenShot final : public Component {
public:
    static void describe(Schema<ShareScreenShot>& schema) {
        schema.action("ButtonShare", &ShareScreenShot::ButtonShare);
    }

private:
    Routine ButtonShare() {
        playSound(&FXSound::Camera);
        // The picture shows the button as it rests, not as the finger left it.
        for (const Button* button = object().find<Button>(); button && button->sunk();) co_await endOfFrame();
        co_await endOfFrame();
        const std::string file = platform().cacheFolder() + "/shared img.png";
        // The round knows its own best, which for a saved map is kept under that map rather than a built-in one's.
        const int best = ScoreManager::Instance ? ScoreManager::Instance->bestScore
                                                : preferences().getInt(ScoreManager::bestScoreKey(BadLogic::nameMap));
        if (!saveScreenshot(file)) co_return;
        platform().copyToClipboard(
            fmt::format("LOL!!! ,Extremely fun with Multiplayer mode. Check it out bro^^ |My Best Score:{}|My "
                        "TotalCoins:{}|Link Download:{}",
                        best, preferences().getInt("COIN"), settings().storeUrl));
        Toast::show(tr("Shared") + '\n' + file);
    }
};

/// For making trailers: while the setting `record_frames` is on, it writes every frame to a folder, inside the cache
/// folder unless it is absolute, and the game's clocks count `frameRate` frames to the second however long each takes
/// to write. It lasts the whole run, so one recording spans every scene.
class ExampleClass final : public Component {
public:
    static void describe(Schema<ExampleClass>& schema) {
        schema.field("folder", &ExampleClass::folder);
        schema.field("frameRate", &ExampleClass::frameRate).positive();
    }

private:
    void onCreated() override {
        if (claimForRun(instance, *this)) setEnabled(settings().recordFrames);
    }
    void start() override {
        gameTime().setCaptureFrameRate(frameRate);
        startRoutine(record());
    }
    void onDisabled() override {
        if (instance.get() == this) gameTime().setCaptureFrameRate(0);
    }

    Routine record() {
        for (;;) {
            co_await endOfFrame();
            saveScreenshot(std::filesystem::path(platform().cacheFolder()) / folder /
                           fmt::format("{:04} shot.png", gameTime().frame()));
        }
    }

    static inline Ref<ExampleClass> instance;
    std::string folder = "ScreenshotFolder";
    int frameRate = 25;
};

CRUMPLE_COMPONENT(ShareScreenShot);
CRUMPLE_COMPONENT(ExampleClass);

}  // namespace crumple
