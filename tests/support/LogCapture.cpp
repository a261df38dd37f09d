#include "support/LogCapture.h"

#include <algorithm>

namespace testsupport {

LogCapture::LogCapture(engine::LogLevel level) : previous_(engine::Log::Level()) {
    engine::Log::SetLevel(level);
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
    engine::Log::SetSink({});
    engine::Log::SetLevel(previous_);
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(lines_, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace testsupport
