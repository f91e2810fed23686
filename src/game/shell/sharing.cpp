#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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

/// Written under another name and then renamed, so that a game cut off as it writes leaves no short file under the
/// picture's name.
bool savePicture(const Bitmap& picture, const std::filesystem::path& file) {
    std::error_code ignored;  // Opening the file fails too if its folder cannot be made.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::filesystem::path writing = file;
    writing += ".part";
    bool written = false;
    {
        std::ofstream out(writing, std::ios::binary);
        written = static_cast<bool>(out << picture.toPng() << std::flush);
    }
    std::error_code renaming;
    if (written) std::filesystem::rename(writing, file, renaming);
    if (!written || renaming) {
        std::filesystem::remove(writing, ignored);
        logWarning("cannot write {}", file.string());
        return false;
    }
    return true;
}

bool saveScreenshot(const std::filesystem::path& file) {
    return savePicture(screen().capture(), file);
}

/// Pictures encoded and written on threads of their own, since a large screen's PNG took the game's thread about 145
/// ms. The game waits for those still writing as it closes, which would otherwise cut them off.
class Writers {
public:
    enum class State { writing, written, failed };
    /// Shared with the thread, so that it outlives whoever waits for it.
    using Progress = std::shared_ptr<const std::atomic<State>>;

    ~Writers() {
        const std::lock_guard lock(mutex_);
        writers_.clear();
    }

    Progress start(Bitmap picture, std::filesystem::path file) {
        const std::lock_guard lock(mutex_);
        std::erase_if(writers_, [](const Writer& writer) { return *writer.state != State::writing; });
        auto state = std::make_shared<std::atomic<State>>(State::writing);
        writers_.push_back({std::jthread([state, picture = std::move(picture), file = std::move(file)] {
                                bool written = false;
                                try {
                                    written = savePicture(picture, file);
                                } catch (const std::exception& error) {
                                    logWarning("cannot write {}: {}", file.string(), error.what());
                                }
                                *state = written ? State::written : State::failed;
                            }),
                            state});
        return state;
    }

private:
    struct Writer {
        std::jthread thread;
        std::shared_ptr<std::atomic<State>> state;
    };
    std::mutex mutex_;
    std::vector<Writer> writers_;
};

Writers writers;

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
        const std::string boast = fmt::format(
            "LOL!!! ,Extremely fun with Multiplayer mode. Check it out bro^^ |My Best Score:{}|My "
            "TotalCoins:{}|Link Download:{}",
            best, preferences().getInt("COIN"), settings().storeUrl);
        // The screen is read here, as the frame shows it, and the boast says what it shows; they wait for the file.
        const Writers::Progress saving = writers.start(screen().capture(), file);
        co_await until([&state = *saving] { return state != Writers::State::writing; });
        if (*saving == Writers::State::failed) co_return;
        platform().copyToClipboard(boast);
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
