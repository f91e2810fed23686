#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <atomic>

namespace crumple {
namespace {

std::atomic<int> errors = 0;

spdlog::logger& logger() {
    static const auto instance = [] {
        auto made = spdlog::stderr_color_mt("crumple");
        made->set_pattern("%T.%e %^%l%$: %v");
        return made;
    }();
    return *instance;
}

spdlog::level::level_enum toSpdlog(LogLevel level) {
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<std::size_t>(level)];
}

}  // namespace

void writeLog(LogLevel level, std::string_view message) {
    if (level == LogLevel::error) ++errors;
    logger().log(toSpdlog(level), message);
}

void setLogLevel(LogLevel least) {
    logger().set_level(toSpdlog(least));
}

int loggedErrorCount() {
    return errors;
}

}  // namespace crumple
