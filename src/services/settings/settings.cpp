/*
 * Fills the settings from text through one table, which gives each key a function that parses the
 * text and stores the result. YAML groups and KEY=VALUE assignments both end in set(), so the same
 * rules hold for both. The content's settings.yaml is read first, at construction; readFile() and
 * assign() then overwrite only what they name. Parsers refuse text by throwing
 * `std::invalid_argument`, which readGroup() reports through the YAML value that caused it.
 */
#include "services/settings/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/base/parse.h"
#include "engine/content/content.h"
#include "services/localization/localization.h"
#include "services/social/leaderboard.h"

namespace crumple {
namespace {

std::string anyText(const std::string& text) {
    return text;
}

// Empty text passes without a lookup. For other text unknownLanguage() returns the problem, or an
// empty string if there is none.
std::string languageOrNone(const std::string& text) {
    if (const std::string problem = text.empty() ? "" : unknownLanguage(text); !problem.empty()) {
        throw std::invalid_argument(problem);
    }
    return text;
}

// Only the two exact spellings pass: "True", "1" and empty text are refused.
bool flag(const std::string& text) {
    if (text != "true" && text != "false")
        throw std::invalid_argument(fmt::format("'{}' is neither true nor false", text));
    return text == "true";
}

std::uint16_t port(const std::string& text) {
    const auto number = parseNumber<std::uint16_t>(text);
    if (!number) throw std::invalid_argument(fmt::format("'{}' is not a port number", text));
    return *number;
}

std::string webAddressOrNone(const std::string& text) {
    if (!text.empty() && !text.starts_with("http://") && !text.starts_with("https://")) {
        throw std::invalid_argument(fmt::format("'{}' is not an http:// or https:// address", text));
    }
    return text;
}

std::optional<RedeemOffer> offerOrNone(const std::string& text) {
    const auto offer = RedeemOffer::parse(text);
    // Empty text means no offer, but any other text that does not parse is an error.
    if (!offer && !text.empty()) throw std::invalid_argument(fmt::format("'{}' is not CODE/BONUS", text));
    return offer;
}

std::optional<std::chrono::sys_seconds> momentOrNone(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::tm moment{};
    if (std::istringstream reader(text); !(reader >> std::get_time(&moment, "%Y-%m-%d/%H:%M:%S"))) {
        throw std::invalid_argument(fmt::format("'{}' is not YYYY-MM-DD/HH:MM:SS", text));
    }
    // timegm() reads the fields as UTC, where mktime() would apply the machine's time zone:
    // "1970-01-02/00:00:00" is 86400 seconds everywhere.
    return std::chrono::sys_seconds(std::chrono::seconds(timegm(&moment)));
}

// The board is a template argument, so std::get checks its index at compile time: a ninth board
// gets no row until the array has grown.
template <Leaderboard board>
void storeLeaderboard(Settings& settings, const std::string& text) {
    std::get<static_cast<std::size_t>(board)>(settings.leaderboards) = text;
}

// Makes a plain function for each pair of member and parser, which fits the pointer in `Setting`.
// The parser runs before the assignment, so refused text leaves the old value.
template <auto member, auto parse>
void store(Settings& settings, const std::string& text) {
    settings.*member = parse(text);
}

struct Setting {
    std::string_view key;
    void (*set)(Settings&, const std::string&);
};

// Keys must be unique, since set() takes the first match. The order of the rows is free.
constexpr Setting kSettings[] = {
    {"language", store<&Settings::language, languageOrNone>},
    {"server.host", store<&Settings::serverHost, anyText>},
    {"server.port", store<&Settings::serverPort, port>},
    {"server.http_port", store<&Settings::serverHttpPort, port>},
    {"server.redeem", store<&Settings::serverRedeem, offerOrNone>},
    {"server.clock", store<&Settings::serverClock, momentOrNone>},
    {"social.game_id", store<&Settings::socialGameId, anyText>},
    {"social.key", store<&Settings::socialKey, anyText>},
    {"social.leaderboards.missions", storeLeaderboard<Leaderboard::missions>},
    {"social.leaderboards.maps", storeLeaderboard<Leaderboard::maps>},
    {"social.leaderboards.vehicles", storeLeaderboard<Leaderboard::vehicles>},
    {"social.leaderboards.double_coins", storeLeaderboard<Leaderboard::doubleCoins>},
    {"social.leaderboards.best_score", storeLeaderboard<Leaderboard::bestScore>},
    {"social.leaderboards.coins", storeLeaderboard<Leaderboard::coins>},
    {"social.leaderboards.characters", storeLeaderboard<Leaderboard::characters>},
    {"social.leaderboards.props", storeLeaderboard<Leaderboard::props>},
    {"probe_url", store<&Settings::probeUrl, webAddressOrNone>},
    {"store_url", store<&Settings::storeUrl, webAddressOrNone>},
    {"editor_tools", store<&Settings::editorTools, flag>},
    {"record_frames", store<&Settings::recordFrames, flag>},
};

}  // namespace

Settings::Settings() {
    readGroup(Value(content().node("settings.yaml")), "");
}

void Settings::readFile(const std::string& path) {
    // A path that cannot be examined counts as a missing file, because this form of exists()
    // returns false instead of throwing.
    if (std::error_code unreachable; !std::filesystem::exists(path, unreachable)) return;
    const std::ifstream file(path);
    if (!file) throw ContentError(path, 1, "the file cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    const Node root = parseYaml(path, text.str());
    readGroup(Value(root), "");
}

void Settings::assign(std::string_view assignment) {
    // Split at the first equals sign, so a value may contain more of them: "server.host=a=b" sets
    // the host to "a=b". "KEY=" passes empty text.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) throw std::invalid_argument(fmt::format("'{}' is not KEY=VALUE", assignment));
    set(assignment.substr(0, equals), std::string(assignment.substr(equals + 1)));
}

// Joins nested keys with dots: `coins` inside `leaderboards` inside `social` becomes
// "social.leaderboards.coins". A key without a value passes empty text, which the parser may
// refuse. Members stored before a refused one keep their new values.
void Settings::readGroup(const Value& group, const std::string& prefix) {
    for (const Value& member : group.members()) {
        const std::string key = prefix + member.key();
        if (member.isMap()) {
            readGroup(member, key + '.');
            continue;
        }
        try {
            set(key, member ? member.text() : "");
        } catch (const std::invalid_argument& problem) {
            member.fail(problem.what());
        }
    }
}

void Settings::set(std::string_view key, const std::string& text) {
    const auto setting = std::ranges::find(kSettings, key, &Setting::key);
    // A misspelt key is thus an error and not silently ignored.
    if (setting == std::end(kSettings)) throw std::invalid_argument(fmt::format("unknown setting '{}'", key));
    setting->set(*this, text);
}

}  // namespace crumple
