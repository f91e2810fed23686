/*
 * Decides which published properties and remote calls are acceptable, from two constant tables.
 * areValid looks up each key's rule and lets its predicate judge the type and range of the value,
 * while CallRule::find hands out the conditions on a call for others to apply. A new property or
 * call needs a row here, or it is refused as unknown.
 */
#include "protocol/match_rules.h"

#include <algorithm>
#include <limits>

#include "protocol/names.h"

namespace crumple {
namespace {

bool isFlag(const Property& value) {
    return std::holds_alternative<bool>(value);
}

template <int most = std::numeric_limits<int>::max()>
bool isCount(const Property& value) {
    const int* count = std::get_if<int>(&value);
    return count && *count >= 0 && *count <= most;
}

// Written so that NaN fails, as it compares false with everything; infinity fails the upper bound.
bool isMeasure(const Property& value) {
    const float* measure = std::get_if<float>(&value);
    return measure && *measure >= 0 && *measure <= 1e6f;
}

bool isText(const Property& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text && isCleanName(*text, kLongestStatus);
}

struct PropertyRule {
    std::string_view key;
    bool (*accepts)(const Property&);
};

using namespace property;
constexpr PropertyRule kPropertyRules[] = {
    {kLoaded, isFlag},
    {kStart, isFlag},
    {kReady, isFlag},
    {kEnded, isFlag},
    {kStatus, isText},
    {kTitle, isText},
    {kMap, isCount<kMostMapVariants - 1>},
    {kSkin, isCount<kMostCharacters - 1>},
    {kScore, isCount<>},
    {kTotalScore, isCount<>},
    {kDamageScore, isCount<>},
    {kAirScore, isCount<>},
    {kFlipScore, isCount<>},
    {kBoneScore, isCount<>},
    {kAirTime, isMeasure},
    {kFlips, isMeasure},
    {kBones, isMeasure},
};

constexpr CallRule kCallRules[] = {
    {.name = "SetKineMatic", .onlyFromOwner = true},
    {.name = "FinishLocalGame", .onlyAfterOwnRest = true},
    {.name = "FinishResult", .onlyAfterOwnRest = true},
};

}  // namespace

// One unknown key or bad value refuses the whole set; an empty set passes.
bool areValid(const Properties& properties) {
    return std::ranges::all_of(properties, [](const auto& entry) {
        const auto* rule = std::ranges::find(kPropertyRules, std::string_view(entry.first), &PropertyRule::key);
        return rule != std::end(kPropertyRules) && rule->accepts(entry.second);
    });
}

bool startsMatch(const Properties& properties) {
    const auto start = properties.find(kStart);
    // The variant compares type as well as value, so an integer 1 does not count as a start, nor
    // does a published false.
    return start != properties.end() && start->second == Property(true);
}

// The result points into the constant table, so it stays valid for the whole run and is not to be
// freed.
const CallRule* CallRule::find(std::string_view name) {
    const auto* rule = std::ranges::find(kCallRules, name, &CallRule::name);
    return rule == std::end(kCallRules) ? nullptr : rule;
}

}  // namespace crumple
