/*
 * Starts a program from an argument list through posix_spawnp, with no shell involved.
 * StartDetachedProcess builds on StartProcess and hands the child to a background thread that
 * waits for it.
 */
#include "sundrykit/process_start.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace sundrykit {

std::optional<pid_t> StartProcess(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        // posix_spawnp takes non-const pointers. The strings stay owned by arguments, which
        // outlives the call.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    // Keeps the client's sockets and files out of the browser.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors from 3 upward are closed in the child, leaving standard input, output and error.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    // The p variant searches PATH for argv[0], and the child gets this process's environment.
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        return std::nullopt;
    }
    return pid;
}

bool StartDetachedProcess(const std::vector<std::string>& arguments) {
    const std::optional<pid_t> pid = StartProcess(arguments);
    if (!pid) {
        return false;
    }
    std::thread([pid = *pid] {
        // The wait is retried after a signal interruption, so the ended child is reaped and does
        // not linger as a zombie.
        while (waitpid(pid, nullptr, 0) == -1 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace sundrykit
