#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace crumple {

using Property = std::variant<bool, int, float, std::string>;
using Properties = std::map<std::string, Property, std::less<>>;

/// The keys of all the properties that a player can publish. Their types and ranges are in match_rules.cpp.
namespace property {
constexpr const char* kLoaded = "PlayerLoadedLevelPVP";
constexpr const char* kStart = "IsPlayerStartPVP";
constexpr const char* kReady = "IsPlayerReadyPVP";
constexpr const char* kScore = "score";
constexpr const char* kStatus = "PlayerLivesPVP";
constexpr const char* kEnded = "PlayereNd";
constexpr const char* kDamageScore = "DamageSco";
constexpr const char* kAirScore = "AirSco";
constexpr const char* kFlipScore = "FlipSco";
constexpr const char* kBoneScore = "BoneSco";
constexpr const char* kTotalScore = "TotalSco";
constexpr const char* kAirTime = "AirTi";
constexpr const char* kFlips = "FlipTi";
constexpr const char* kBones = "BoneTi";
constexpr const char* kTitle = "PlayerewIN";
constexpr const char* kMap = "idMaps";
constexpr const char* kSkin = "PelminSkin";
}  // namespace property

/// The most characters and map variants that a match can tell apart: the content is checked against them.
constexpr int kMostCharacters = 64;
constexpr int kMostMapVariants = 256;

/// Whether every key is known and has a value of its type, within its range.
bool areValid(const Properties& properties);
/// Starting the match is the master's right alone.
bool startsMatch(const Properties& properties);

/// Who may make a remote call, and when.
struct CallRule {
    std::string_view name;
    bool onlyFromOwner = false;
    bool onlyAfterOwnRest = false;  ///< The receiver's own `property::kEnded` must be true.

    /// Null for a call that is not known.
    static const CallRule* find(std::string_view name);
};

}  // namespace crumple
