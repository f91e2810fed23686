#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/app_options.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/scene/template.h"
#include "services/localization/localization.h"
#include "services/platform/platform.h"
#include "services/preferences/preference_file.h"
#include "services/preferences/preferences.h"
#include "services/settings/settings.h"
#include "storage/folder_lock.h"

namespace crumple {

class Display;
class Services;

/// One run of the game: its content, engine and services. The window and the test player each feed it input and call
/// for its frames, and each brings its own kind of `Adverts`.
class App {
public:
    /// Throws `std::runtime_error`, with a message for the player, if the game cannot run.
    explicit App(const AppOptions& options);
    ~App();

    /// A sixtieth of a second. The first frame launches the game, so preferences set before it count as saved ones.
    void runFrame(const std::function<void()>& draw = {});
    bool launched() const { return services_ != nullptr; }
    /// Only once it has been launched.
    Services& services() const;

    /// Opens the game on the desktop. Without this, screenshots are drawn in an unseen window.
    Display& openWindow();

    /// In the background the world stands still, and only the services go on.
    void setInBackground(bool away);

private:
    void launch();
    void commitIfFlushed();
    void reportTroubles();

    AppOptions options_;
    Content content_;
    Settings settings_;
    FolderLock dataLock_;
    Platform platform_;
    Preferences preferences_;
    std::unique_ptr<PreferenceFile> preferenceFile_;
    Localization localization_;
    Engine engine_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Display> display_;
    std::vector<PreferenceFile::Trouble> troubles_;
    /// The content, read over the frames that no scene is loading in, so that no scene reads much for the first time.
    std::optional<ReadAhead> readingAhead_;  ///< That the player has yet to be told of.
    bool inBackground_ = false;
};

}  // namespace crumple
