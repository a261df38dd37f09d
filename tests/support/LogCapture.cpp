/*
 * Diverts the engine's log into a list for as long as the object lives, then empties the sink and
 * puts the former level back.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace testsupport {

LogCapture::LogCapture(engine::LogLevel level) : previous_(engine::Log::Level()) {
    engine::Log::SetLevel(level);
    // The sink holds `this`, so the destructor has to remove it before the list goes away. The
    // line arrives as a view and is copied to outlive the call.
    engine::Log::SetSink([this](engine::LogLevel lineLevel, std::string_view line) {
        lines_.push_back({lineLevel, std::string(line)});
    });
}

LogCapture::~LogCapture() {
    engine::Log::SetSink({});
    engine::Log::SetLevel(previous_);
}

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> out;
    for (const Line& line : lines_) out.push_back(line.text);
    return out;
}

bool LogCapture::Contains(std::string_view text) const { return Has(text, engine::LogLevel::Debug); }

bool LogCapture::Has(std::string_view fragment, engine::LogLevel atLeast) const {
    return std::ranges::any_of(lines_, [&](const Line& line) {
        return line.level >= atLeast && line.text.find(fragment) != std::string::npos;
    });
}

std::size_t LogCapture::Count(engine::LogLevel atLeast) const {
    return static_cast<std::size_t>(std::ranges::count_if(lines_, [&](const Line& line) { return line.level >= atLeast; }));
}

}  // namespace testsupport
