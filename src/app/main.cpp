#include <fmt/core.h>

#include <random>

#include "app/command_line.h"
#include "app/desktop.h"
#include "engine/content/check.h"
#include "engine/content/content.h"
#include "services/settings/settings.h"
#include "storage/folders.h"

namespace crumple {
namespace {

int reportOnContent(const AppOptions& options) {
    const Content files(findContentFolder(), options.contentOverlay);
    const Settings defaults;
    const std::vector<std::string> problems = checkContent();
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    return problems.empty() ? 0 : 1;
}

}  // namespace
}  // namespace crumple

int main(int argc, char** argv) {
    using namespace crumple;

    AppOptions options{
        .dataFolder = defaultDataFolder(), .cacheFolder = defaultCacheFolder(), .seed = std::random_device{}()};
    bool onlyCheck = false;
    CommandLine commandLine("crumple", "Launch a ragdoll into a map of traps, and score the crash.", options);
    commandLine.addFlag("--check-content", onlyCheck, "Loads all the content, names what is wrong with it, and exits");

    return commandLine.run(argc, argv, [&] {
        if (onlyCheck) return reportOnContent(options);
        playOnDesktop(options);
        return 0;
    });
}
