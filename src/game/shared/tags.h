#pragma once

#include <string_view>

namespace crumple {

constexpr std::string_view kPlatformTag = "PLATFORM";
constexpr std::string_view kHeadTag = "Head";
/// How the tag of a bounce pad's trigger begins; the number of its kind follows.
constexpr std::string_view kPadTagStem = "Padding";
/// The object of a map that holds its prop spots.
constexpr std::string_view kSpotHolderTag = "formaps";
/// A trigger in which the ragdoll's joints get their normal limits back.
constexpr std::string_view kEndZoneTag = "CheckEnd";

}  // namespace crumple
