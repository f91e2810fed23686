#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/current.h"
#include "protocol/web_api.h"

namespace crumple {

class Value;

/// How this installation is set up. A setting is a member here, a row of the table in settings.cpp, and a line of
/// content/settings.yaml, which explains it.
class Settings : public Current<Settings> {
public:
    /// Starts from content/settings.yaml.
    Settings();

    /// Changes the settings that a YAML file names, if there is such a file. Throws `ContentError`.
    void readFile(const std::string& path);
    /// Changes one setting, written KEY=VALUE. Throws `std::invalid_argument`.
    void assign(std::string_view assignment);

    std::string language;
    std::string serverHost;
    std::uint16_t serverPort = 0;
    std::uint16_t serverHttpPort = 0;
    std::optional<RedeemOffer> serverRedeem;
    std::optional<std::chrono::sys_seconds> serverClock;
    std::string probeUrl;
    std::string storeUrl;
    bool editorTools = false;
    bool recordFrames = false;
    std::string socialGameId;
    std::string socialKey;
    std::array<std::string, 8> leaderboards;  ///< In the order of `Leaderboard`.

private:
    void readGroup(const Value& group, const std::string& prefix);
    void set(std::string_view key, const std::string& text);
};

inline const Settings& settings() {
    return Settings::current();
}

}  // namespace crumple
