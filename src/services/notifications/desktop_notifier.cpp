/*
 * Shows a notification by starting the notify-send program, with title and text as separate
 * arguments and no shell between, and returns without waiting for it to finish.
 */
#include "services/notifications/desktop_notifier.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/base/log.h"

namespace crumple {

void showOnDesktop(const Notification& notification) {
    // The bare double dash ends the options, so a title that begins with a dash is still taken as
    // text.
    const char* const arguments[] = {
        "notify-send",
        "--app-name=Crumple",
        notification.smallIcon == Notification::Icon::event ? "--icon=appointment-soon" : "--icon=mail-unread",
        notification.sound ? "--hint=string:sound-name:message-new-instant" : "--hint=int:suppress-sound:1",
        "--",
        notification.title.c_str(),
        notification.text.c_str(),
        nullptr,
    };
    // A child that kept the embedded server's sockets would keep its ports taken.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        logWarning("cannot show a notification through {}: {}", arguments[0], std::strerror(error));
        return;
    }
    // Waiting collects the finished child, which would otherwise stay as a zombie, and the thread
    // keeps that wait off the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace crumple
