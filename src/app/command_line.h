#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/app_options.h"

namespace CLI {
class App;
}

namespace crumple {

/// The command line of a program that runs the game, with the options that all of them take.
class CommandLine {
public:
    /// `options` holds the defaults, and receives what is given.
    CommandLine(const std::string& program, const std::string& purpose, AppOptions& options);
    ~CommandLine();

    void addFlag(const std::string& name, bool& given, const std::string& help);
    void addFile(const std::string& name, std::string& path, const std::string& help);

    /// Parses the arguments and runs `main`. Whatever goes wrong becomes a message and an exit status: 2, with usage,
    /// for a bad option, and otherwise 1.
    int run(int argc, char** argv, const std::function<int()>& main);

private:
    int failWithUsage(const char* problem) const;

    std::unique_ptr<CLI::App> parser_;
};

}  // namespace crumple
