#pragma once
// The line protocol of `letterloom --headless --control`: one command a line
// in, one JSON object a line out. See docs/automation.md.
#include <istream>
#include <ostream>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class AutomationSession {
public:
    // Runs one command line and returns its answer (never throws).
    nlohmann::json Execute(const std::string& line);
    // Reads lines until "quit" or the end of input, answering each on `out`.
    // Returns the number of commands that answered an error.
    int Run(std::istream& in, std::ostream& out);
    bool QuitRequested() const { return quit_; }

private:
    nlohmann::json Dispatch(const std::string& command, const std::vector<std::string>& args);
    bool quit_ = false;
};

}  // namespace engine
