#pragma once
// Starting other programs directly, never through a shell: the arguments go
// to the program as they are, so an address or a text with quotes, spaces or
// semicolons cannot become a second command.
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Process {
public:
    Process() = delete;

    // Runs argv[0] (looked up on PATH) with the rest as its arguments and
    // waits for it. Its exit status, or none when it could not be started or
    // did not exit normally. Standard input is closed for it.
    static std::optional<int> Run(const std::vector<std::string>& argv);

    // Starts argv[0] and does not wait; true when it started. The child is
    // reaped by a small waiter thread so it leaves no zombie behind.
    static bool Start(const std::vector<std::string>& argv);

    // The path of this executable, or empty when it cannot be read.
    static std::string SelfPath();
};

}  // namespace engine
