#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <atomic>
#include <memory>

namespace crumple {
namespace {

std::atomic<int> errors = 0;

/// The log is never ended: threads that finish their work as the program ends, such as a shared picture still being
/// written, may have something to say after the other statics have gone.
spdlog::logger& logger() {
    static spdlog::logger* const instance = [] {
        auto* made = new spdlog::logger("crumple", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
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
