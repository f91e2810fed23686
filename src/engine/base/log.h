#pragma once

#include <fmt/core.h>

#include <string_view>

namespace crumple {

/// A warning is trouble from outside that the game copes with. An error is a fault of its own code or content, and
/// fails whichever test provoked it.
enum class LogLevel { debug, info, warning, error };

void writeLog(LogLevel level, std::string_view message);
void setLogLevel(LogLevel least);
int loggedErrorCount();

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace crumple
