#pragma once

#include <string>

#include "engine/base/color.h"

namespace crumple {

/// A reminder for later. A notifier shows as much of it as its platform can.
struct Notification {
    enum class Icon { message, event };

    int id = 0;  ///< One that is not 0 replaces a waiting notification with the same id.
    std::string title;
    std::string text;
    std::string ticker;
    bool sound = true;
    bool vibrate = true;
    bool light = true;
    Icon smallIcon = Icon::message;
    Color smallIconColor;
    std::string largeIcon = "app_icon";

    bool operator==(const Notification&) const = default;
};

}  // namespace crumple
