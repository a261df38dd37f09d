/*
 * Swaps the static log's sink and level in the constructor, copies incoming text into the public
 * lines, and restores the earlier level in the destructor, so a test can search what was logged in
 * between. The sink captures the object's own address, which is why copying is ruled out.
 */
#pragma once
// Collects log lines for the lifetime of the object (and lets warnings through,
// which the test runner otherwise filters out).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture() : previous_(engine::Log::Level()) {
        engine::Log::SetLevel(engine::LogLevel::Debug);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() {
        // An empty sink goes in before the members are destroyed, because the capturing one writes
        // through a pointer to this object.
        engine::Log::SetSink({});
        engine::Log::SetLevel(previous_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(std::string_view fragment, engine::LogLevel atLeast = engine::LogLevel::Warning) const {
        return std::ranges::any_of(lines, [&](const Line& line) {
            return line.level >= atLeast && line.text.find(fragment) != std::string::npos;
        });
    }
    std::size_t Count(engine::LogLevel atLeast = engine::LogLevel::Warning) const {
        return static_cast<std::size_t>(
            std::ranges::count_if(lines, [&](const Line& line) { return line.level >= atLeast; }));
    }

    std::vector<Line> lines;

private:
    engine::LogLevel previous_;
};
