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
    // Runs one command line and returns its answer. A bad line (not UTF-8,
    // unknown, malformed) answers an error; only a FrameFailure (a frame the
    // command ran broke) is thrown, since the game cannot go on after it.
    nlohmann::json Execute(const std::string& line);
    // Reads lines until "quit" or the end of input, answering each on `out`.
    // Returns the number of commands that answered an error. A FrameFailure
    // is answered as an error, then thrown on to the main loop.
    int Run(std::istream& in, std::ostream& out);

    // An answer as one line of JSON; bytes that are not UTF-8 (in texts the
    // game shows, or echoed from the command) come out as U+FFFD.
    static std::string AnswerLine(const nlohmann::json& answer);
    bool QuitRequested() const { return quit_; }

private:
    nlohmann::json Dispatch(const std::string& command, const std::vector<std::string>& args);
    bool quit_ = false;
};

}  // namespace engine
