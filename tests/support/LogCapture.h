#pragma once
// Collects log lines of warning level and above while it lives.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

namespace testsupport {

class LogCapture {
public:
    explicit LogCapture(engine::LogLevel level = engine::LogLevel::Warning);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    bool Empty() const { return lines_.empty(); }
    void Clear() { lines_.clear(); }

private:
    engine::LogLevel previous_;
    std::vector<std::string> lines_;
};

}  // namespace testsupport
