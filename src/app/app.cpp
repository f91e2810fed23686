#include "app/app.h"

#include <fmt/core.h>

#include <filesystem>

#include "app/display.h"
#include "app/services.h"
#include "engine/graphics/screen.h"
#include "game/launch.h"
#include "game/shell/toast.h"
#include "storage/folders.h"

namespace crumple {
namespace {

/// A folder that cannot be made is no reason to stop: the preferences then report that nothing can be saved.
const std::string& made(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

/// Texts and clips first, which the first scene needs and names nowhere.
std::vector<std::string> everyYamlFile() {
    std::vector<std::string> files;
    for (const std::string folder : {"text", "animations", "scenes", "maps", "templates"}) {
        for (const std::string& name : content().list(folder, ".yaml")) files.push_back(folder + '/' + name + ".yaml");
    }
    return files;
}

}  // namespace

App::App(const AppOptions& options)
    : options_(options),
      content_(findContentFolder(), options.contentOverlay),
      dataLock_(made(options.dataFolder)),
      platform_(options.dataFolder, options.cacheFolder),
      engine_({.seed = options.seed, .screenSize = Vec2(options.width, options.height)}) {
    settings_.readFile(options.dataFolder + "/settings.yaml");
    for (const std::string& assignment : options.settings) {
        try {
            settings_.assign(assignment);
        } catch (const std::invalid_argument& problem) {
            throw UsageError(fmt::format("--set: {}", problem.what()));
        }
    }
    if (dataLock_.refused()) {
        throw std::runtime_error(fmt::format(
            "Another game is running on the data folder {}. Pick another with --data-dir.", options.dataFolder));
    }
    preferenceFile_ = std::make_unique<PreferenceFile>(options.dataFolder, preferences_,
                                                       [this](auto trouble) { troubles_.push_back(trouble); });
    screen().capture = [this] {
        if (!display_) display_ = std::make_unique<Display>(engine_, Window::Kind::offscreen);
        return display_->capture();
    };
}

App::~App() {
    // Components may use any service as they go.
    world().clear();
}

Services& App::services() const {
    ensure(launched(), "the services are made by the first frame");
    return *services_;
}

Display& App::openWindow() {
    display_ = std::make_unique<Display>(engine_, Window::Kind::desktop);
    return *display_;
}

void App::launch() {
    services_ = std::make_unique<Services>(options_);
    // A scene change is a quiet moment for the disk, but not for the frame, which must not wait for it.
    world().sceneLoaded.connect([this] { preferenceFile_->checkpointAway(); });
    readingAhead_.emplace(everyYamlFile());
    launchGame();
}

void App::runFrame(const std::function<void()>& draw) {
    if (!launched()) launch();
    services_->update();
    if (inBackground_) return commitIfFlushed();

    reportTroubles();
    engine_.advance(GameTime::kFrame);
    if (draw) draw();
    engine_.finishFrame([this] { commitIfFlushed(); });
    if (readingAhead_ && !world().sceneLoadPending() && readingAhead_->read(ReadAhead::kValuesInAFrame))
        readingAhead_.reset();
}

void App::setInBackground(bool away) {
    if (std::exchange(inBackground_, away) == away) return;
    engine_.setInBackground(away);
    if (!away) return;
    // The system may end a program that is out of sight without a word.
    preferenceFile_->commit();
    preferenceFile_->checkpoint();
}

void App::reportTroubles() {
    constexpr std::array kTexts{"SAVE_RESTORED", "SAVE_LOST", "SAVE_FAILED"};
    for (const auto trouble : std::exchange(troubles_, {})) Toast::show(tr(kTexts[static_cast<int>(trouble)]));
}

void App::commitIfFlushed() {
    if (preferences_.flushWanted()) preferenceFile_->commit();
}

}  // namespace crumple
