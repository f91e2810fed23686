#pragma once

#include <string_view>

namespace crumple {

constexpr std::string_view kPlatformTag = "PLATFORM";
constexpr std::string_view kHeadTag = "Head";
/// A trigger in which the ragdoll's joints get their normal limits back.
constexpr std::string_view kEndZoneTag = "CheckEnd";

}  // namespace crumple
