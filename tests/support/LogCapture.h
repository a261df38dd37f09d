#pragma once
// Collects log lines (with their levels) while it lives.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace testsupport {

class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    // Lines below `level` are not even written; by default warnings and errors are kept.
    explicit LogCapture(engine::LogLevel level = engine::LogLevel::Warning);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    const std::vector<Line>& Entries() const { return lines_; }
    bool Contains(std::string_view text) const;
    // A line of at least this level containing the fragment.
    bool Has(std::string_view fragment, engine::LogLevel atLeast = engine::LogLevel::Warning) const;
    std::size_t Count(engine::LogLevel atLeast = engine::LogLevel::Warning) const;
    bool Empty() const { return lines_.empty(); }
    void Clear() { lines_.clear(); }

private:
    engine::LogLevel previous_;
    std::vector<Line> lines_;
};

}  // namespace testsupport
