/*
 * Throws a logic error whose message gives the text, then the file, line and function.
 */
#include "engine/base/ensure.h"

#include <fmt/core.h>

#include <stdexcept>

namespace crumple {

void bug(std::string_view what, std::source_location where) {
    throw std::logic_error(
        fmt::format("{} ({}:{}, in {})", what, where.file_name(), where.line(), where.function_name()));
}

}  // namespace crumple
