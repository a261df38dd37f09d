/*
 * Starts child programs with posix_spawnp and collects their exit status. Run and Start share
 * Spawn and differ in who waits: Run blocks its caller, Start gives the pid to a detached thread.
 * Each started pid needs exactly one successful wait, because the system may reuse the number
 * afterwards.
 */
#include "engine/platform/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/base/Log.h"

extern char** environ;

namespace engine {
namespace {

std::optional<pid_t> Spawn(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) {
        Log::Error("Process: nothing to start");
        return std::nullopt;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers borrow the strings in argv, so argv must stay unchanged until the spawn call
    // returns.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Reads by the child meet end of file at once instead of taking input meant for this process.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Warning("Process: could not start " + argv.front());
        return std::nullopt;
    }
    return pid;
}

std::optional<int> Wait(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs; only other errors give up.
        if (errno != EINTR) return std::nullopt;
    }
    // A child ended by a signal has no exit status to report.
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

}  // namespace

std::optional<int> Process::Run(const std::vector<std::string>& argv) {
    const auto pid = Spawn(argv);
    if (!pid) return std::nullopt;
    return Wait(*pid);
}

bool Process::Start(const std::vector<std::string>& argv) {
    const auto pid = Spawn(argv);
    if (!pid) return false;
    std::thread([child = *pid] { Wait(child); }).detach();
    return true;
}

std::string Process::SelfPath() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string{} : path.string();
}

}  // namespace engine
