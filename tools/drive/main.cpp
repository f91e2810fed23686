/*
 * Plays a script of commands, read from a file or standard input, through a game without a window,
 * and hands the script standard output to write to.
 */
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "drive/script.h"
#include "drive/test_player.h"
#include "engine/base/log.h"

int main(int argc, char** argv) {
    using namespace crumple;

    AppOptions options;
    bool realTime = false;
    std::string script;
    CommandLine commandLine("crumple-drive", "Plays Crumple from a script, without a window.", options);
    commandLine.addFlag("--real-time", realTime, "Keeps to the wall clock, rather than run as fast as it can");
    commandLine.addFile("SCRIPT", script, "One command a line; by default standard input");

    return commandLine.run(argc, argv, [&] {
        setLogLevel(LogLevel::warning);
        std::ifstream file(script);
        // An empty name means standard input, so only a named file that fails to open is an error,
        // raised before the game starts.
        if (!script.empty() && !file) throw std::runtime_error("cannot read " + script);
        {
            // The inner block destroys the player before the errors are counted, so those logged
            // while closing fail the run too.
            TestPlayer player(options, realTime);
            runScript(player, script.empty() ? std::cin : file, script.empty() ? "stdin" : script, std::cout);
        }
        if (loggedErrorCount() > 0) throw PlayError("the game logged an error as it closed");
        return 0;
    });
}
