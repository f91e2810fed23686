#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/base/parse.h"
#include "services/platform/platform.h"

namespace crumple {
namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

void readSize(std::string_view text, AppOptions& options) {
    const std::size_t cross = text.find('x');
    options.width = parseNumber<int>(text.substr(0, cross)).value_or(0);
    options.height = cross == text.npos ? 0 : parseNumber<int>(text.substr(cross + 1)).value_or(0);
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (shorter < kShortestSide || longer > kLongestSide) {
        throw UsageError(fmt::format("--size: '{}' is not WxH, each from {} to {}", text, kShortestSide, kLongestSide));
    }
}

void readSeed(std::string_view text, AppOptions& options) {
    const auto seed = parseNumber<std::uint64_t>(text);
    if (!seed) throw UsageError(fmt::format("--seed: '{}' is not a whole number from 0", text));
    options.seed = *seed;
}

void readDataFolder(std::string_view text, AppOptions& options) {
    if (text.empty()) throw UsageError("--data-dir: the name is empty");
    options.dataFolder = text;
}

void readOverlay(std::string_view text, AppOptions& options) {
    if (!std::filesystem::is_directory(text))
        throw UsageError(fmt::format("--content-overlay: '{}' is no folder", text));
    options.contentOverlay = text;
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& purpose, AppOptions& options)
    : parser_(std::make_unique<CLI::App>(purpose, program)) {
    const auto add = [&](const char* name, const char* form, const char* help, auto read) {
        const auto take = [&options, read](const std::string& text) { read(text, options); };
        parser_->add_option_function<std::string>(name, take, help)->type_name(form);
    };
    parser_->set_version_flag("--version", std::string(Platform::version()));
    add("--data-dir", "DIR", "Where progress, saved maps and settings.yaml are kept", readDataFolder);
    add("--seed", "N", "Where the game's chance starts", readSeed);
    add("--size", "WxH", "The screen's size in pixels", readSize);
    add("--content-overlay", "DIR", "Content that adds to the game's, or takes the place of its files", readOverlay);
    parser_->add_option("--set", options.settings, "Changes a setting for this run")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
}

CommandLine::~CommandLine() = default;

void CommandLine::addFlag(const std::string& name, bool& given, const std::string& help) {
    parser_->add_flag(name, given, help);
}

void CommandLine::addFile(const std::string& name, std::string& path, const std::string& help) {
    parser_->add_option(name, path, help)->check(CLI::ExistingFile);
}

int CommandLine::run(int argc, char** argv, const std::function<int()>& main) {
    try {
        parser_->parse(argc, argv);
        return main();
    } catch (const CLI::Success& answered) {
        return parser_->exit(answered);
    } catch (const CLI::ParseError& problem) {
        return failWithUsage(problem.what());
    } catch (const UsageError& problem) {
        return failWithUsage(problem.what());
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", parser_->get_name(), failure.what());
        return 1;
    }
}

int CommandLine::failWithUsage(const char* problem) const {
    fmt::print(stderr, "{}: {}\n\n{}", parser_->get_name(), problem, parser_->help());
    return 2;
}

}  // namespace crumple
