/*
 * Runs the server as a program of its own until a signal ends it. The ports come from the settings
 * file unless the command line gives them; it is parsed first, because it can name that file, but
 * its ports are applied last. The server exists only inside `serveUntilSignalled`, and a standard
 * exception thrown on the way is logged and becomes exit status 1.
 */
#include <signal.h>
#include <yaml-cpp/yaml.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/base/log.h"
#include "server/game_server.h"
#include "storage/folders.h"

namespace crumple {
namespace {

/// The game's own settings say which ports it will call, and what it will name in its reports.
void readSettings(const std::string& path, ServerOptions& options) {
    // A file that cannot be read, or a missing port, id or key, throws and ends the program before
    // anything listens.
    const YAML::Node settings = YAML::LoadFile(path);
    options.address.port = settings["server"]["port"].as<std::uint16_t>();
    options.address.httpPort = settings["server"]["http_port"].as<std::uint16_t>();
    const YAML::Node social = settings["social"];
    options.gameId = social["game_id"].as<std::string>();
    options.gameKey = social["key"].as<std::string>();
    for (const auto& board : social["leaderboards"]) options.leaderboards.push_back(board.second.as<std::string>());
}

void serveUntilSignalled(const ServerOptions& options) {
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, signal);
    // Before the server's threads start, since they inherit it.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    // Lives until the end of this function, so returning is what stops the server's threads.
    const GameServer server(options);
    const ServerAddress address = server.address();
    logInfo("listening on {}: rooms on UDP port {}, HTTP on port {}", address.host, address.port, address.httpPort);
    int signal = 0;
    // Takes the blocked signal here instead of letting it kill the process, so the destructors run
    // and connected clients are disconnected with `serverStopped`.
    sigwait(&stops, &signal);
    logInfo("stopping");
}

int run(int argc, char** argv) {
    ServerOptions options{.maxPlayers = 2048};
    std::string settingsPath;
    std::optional<std::uint16_t> port;
    std::optional<std::uint16_t> httpPort;
    std::string redeem;
    bool verbose = false;

    CLI::App command("Crumple's server: rooms, the clock, the redeem code and the leaderboards.", "crumple-server");
    command.option_defaults()->always_capture_default();
    command.add_option("--bind", options.address.host, "The address to listen on; 0.0.0.0 for all");
    command.add_option("--port", port, "The UDP port of the rooms; 0 for any free one");
    command.add_option("--http-port", httpPort, "The TCP port of the web answers; 0 for any free one");
    command.add_option("--data-dir", options.dataFolder, "Where to keep the leaderboards; without it, in memory");
    command.add_option("--redeem", redeem, "The current code and its coins")
        ->type_name("CODE/BONUS")
        ->check([](const std::string& text) { return RedeemOffer::parse(text) ? "" : "write it as CRASH/500"; });
    command.add_option("--settings", settingsPath, "The game's settings, for the default ports and the leaderboards");
    command.add_option("--max-players", options.maxPlayers)->check(CLI::Range(1, Transport::kMostPeers));
    command.add_option("--max-per-address", options.maxPlayersPerAddress)->check(CLI::Range(1, Transport::kMostPeers));
    command.add_flag("--verbose", verbose, "Also log each room");
    // For `--help` or a bad option this macro returns from `run` with the exit code, before the
    // settings are read or a folder is made.
    CLI11_PARSE(command, argc, argv);

    setLogLevel(verbose ? LogLevel::debug : LogLevel::info);
    readSettings(settingsPath.empty() ? findContentFolder() + "/settings.yaml" : settingsPath, options);
    // The optional tells an absent option from a 0: with 7000 in the settings, `--port 0` asks for
    // any free port, while no option leaves 7000.
    options.address.port = port.value_or(options.address.port);
    options.address.httpPort = httpPort.value_or(options.address.httpPort);
    options.redeem = RedeemOffer::parse(redeem);
    if (!options.dataFolder.empty()) std::filesystem::create_directories(options.dataFolder);
    serveUntilSignalled(options);
    return 0;
}

}  // namespace
}  // namespace crumple

int main(int argc, char** argv) {
    try {
        return crumple::run(argc, argv);
    } catch (const std::exception& error) {
        crumple::logError("{}", error.what());
        return 1;
    }
}
