#include "services/preferences/preference_keys.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/parse.h"

namespace crumple {
namespace {

enum class Kind { whole, real, text };

struct KeyRule {
    std::string_view key;
    Kind kind;
    double least = std::numeric_limits<int>::min();
    double most = std::numeric_limits<int>::max();
};

constexpr double kNoLimit = std::numeric_limits<int>::max();
constexpr double kLargestFloat = std::numeric_limits<float>::max();

constexpr KeyRule count(std::string_view key) {
    return {key, Kind::whole, 0, kNoLimit};
}
constexpr KeyRule flag(std::string_view key) {
    return {key, Kind::whole, 0, 1};
}
constexpr KeyRule choice(std::string_view key, double most = kNoLimit) {
    return {key, Kind::whole, 0, most};
}
constexpr KeyRule total(std::string_view key) {
    return {key, Kind::real, 0, kLargestFloat};
}
constexpr KeyRule text(std::string_view key) {
    return {key, Kind::text};
}

/// The keys of the game whose values have bounds: stocks and counts are never below 0, flags are 0 or 1, and a choice
/// is an index into a list.
constexpr KeyRule kRules[] = {
    count("FreeAdsNumber"),
    count("Customcumber"),
    count("JoyStick"),
    total("TimeFlyingNumber"),
    count("VaneBamboo"),
    count("MagnetOwn"),
    count("CheckForAds"),
    count("IntAds"),
    count("PlayTimes"),
    count("PlayTimesPVP"),
    count("Mis"),
    count("Mapsown"),
    count("Vehicleown"),
    count("x2Coin"),
    count("CharacterOwn"),
    count("PropsOwn"),
    count("FreeMapsOwn"),
    count("Diamond1"),
    count("Diamond2"),
    count("Diamond3"),
    count("Discount2"),
    count("FreeSpin"),
    count("COIN"),
    flag("FIRSTTIME"),
    {"scrensize", Kind::real, 0, kLargestFloat},
    flag("_fistho"),
    flag("isBuyVanForever"),
    choice("LevelVane", 4),
    flag("isTutVaneDone"),
    flag("isTutMagnetDone"),
    flag("isSlow"),
    flag("Sound"),
    flag("Music"),
    choice("ColorR", 255),
    choice("ColorG", 255),
    choice("ColorB", 255),
    choice("GetCharacterNumber", 11),
    text("_timer"),
    {"_date", Kind::whole},
    text("isGetRedeem"),
    total("x2CoinS"),
    total("AirTime"),
    total("BoneBreaking"),
    total("FlipTime"),
    total("VehicleBreaking"),
    choice("isVehicleNo", 10),
    choice("isItem", 6),
    text("iteamname"),
    count("numOpen"),
    flag("cameraTarget"),
    flag("isUnlockEditor"),
    choice("GetShapeDeco"),
    choice("GetBGColor"),
    choice("GetPlatformColor"),
    choice("MusicStyle", 2),
    text("PlayerName"),
    flag("_congcharater"),
    flag("_congvechicle"),
    flag("_congmap"),
};

/// Keys that are made from a name and a fixed end.
constexpr KeyRule kEndings[] = {count("BESTSCORE"), flag("unlocked")};

/// A key that the table leaves out may hold any value of the store's types.
constexpr KeyRule kAnyWhole{"", Kind::whole};
constexpr KeyRule kAnyReal{"", Kind::real, -kLargestFloat, kLargestFloat};

const KeyRule* ruleOf(std::string_view key) {
    if (const auto* found = std::ranges::find(kRules, key, &KeyRule::key); found != std::end(kRules)) return found;
    const auto* ending = std::ranges::find_if(kEndings, [&](const KeyRule& rule) { return key.ends_with(rule.key); });
    return ending == std::end(kEndings) ? nullptr : ending;
}

std::optional<double> asNumber(const Statement::Cell& stored) {
    if (const auto* whole = std::get_if<std::int64_t>(&stored)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&stored)) return std::isnan(*real) ? std::nullopt : std::optional(*real);
    if (const auto* text = std::get_if<std::string>(&stored)) {
        const std::string_view digits = trimmed(*text);
        double number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error == std::errc::result_out_of_range) return digits.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
        if (error == std::errc{} && end == digits.data() + digits.size() && !std::isnan(number)) return number;
    }
    return std::nullopt;
}

std::optional<Preference> nearest(const KeyRule& rule, const Statement::Cell& stored) {
    if (rule.kind == Kind::text) {
        if (const auto* text = std::get_if<std::string>(&stored)) return *text;
        if (const auto* whole = std::get_if<std::int64_t>(&stored)) return fmt::format("{}", *whole);
        if (const auto* real = std::get_if<double>(&stored)) return fmt::format("{}", *real);
        return std::nullopt;
    }
    const auto number = asNumber(stored);
    if (!number) return std::nullopt;
    const double bounded = std::clamp(*number, rule.least, rule.most);
    if (rule.kind == Kind::whole) return static_cast<int>(std::round(bounded));
    return static_cast<float>(bounded);
}

}  // namespace

std::optional<Preference> nearestValid(std::string_view key, const Statement::Cell& stored) {
    if (const KeyRule* rule = ruleOf(key)) return nearest(*rule, stored);
    if (std::holds_alternative<std::string>(stored)) return std::get<std::string>(stored);
    return nearest(std::holds_alternative<std::int64_t>(stored) ? kAnyWhole : kAnyReal, stored);
}

}  // namespace crumple
