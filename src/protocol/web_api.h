#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crumple {

/// GET. The answer is "2026-03-09/17:05:00", in UTC.
constexpr const char* kTimePath = "/TimeSpan.php";
/// GET. The answer is "CODE/BONUS", or empty while there is no code.
constexpr const char* kRedeemCodePath = "/CheckRedeemCode.php";

// The social service takes POSTed forms, each with the fields `game`, `key` and `player`.
constexpr const char* kSocialStartPath = "/social/start";
/// With `board` and `score`. A player's best score stands.
constexpr const char* kScorePath = "/social/score";
/// With `achievement` and `progress`. Progress never falls; the answer is where it stands.
constexpr const char* kAchievementPath = "/social/achievement";
/// With `board`. The answer is an encoded `Standings`.
constexpr const char* kStandingsPath = "/social/standings";

constexpr std::size_t kLargestWebRequest = 4096;
constexpr std::size_t kLargestWebAnswer = 16384;

constexpr std::size_t kPlayerIdLength = 32;
constexpr int kAchievementCount = 20;
constexpr int kFullProgress = 100;
constexpr int kTopRows = 10;

/// A player's id is `kPlayerIdLength` random hexadecimal digits. Whoever knows it can report as that player.
bool isPlayerId(std::string_view text);

struct RedeemOffer {
    std::string code;
    int bonus = 0;

    /// Reads a code, a slash and a bonus of 0 or more, with or without a sign and spaces around it; anything after a
    /// further slash is ignored.
    static std::optional<RedeemOffer> parse(std::string_view text);
};

/// One line of a leaderboard.
struct Standing {
    int rank = 0;    ///< From 1. Of equal scores, the player who joined first leads.
    int player = 0;  ///< A public number to show, as in "Player 12".
    float score = 0;
    bool own = false;

    bool operator==(const Standing&) const = default;
};

/// The first `kTopRows` lines of a leaderboard, and the line of the player who asked, wherever it is.
struct Standings {
    std::vector<Standing> top;
    std::optional<Standing> own;

    /// A line "rank player score own" for each row; the asker's comes last if it is not among the top.
    std::string encode() const;
    static std::optional<Standings> parse(std::string_view text);
};

}  // namespace crumple
