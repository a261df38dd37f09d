/*
 * Filters messages by a process-wide level, then hands them to the installed sink or prints them
 * to standard error. The level is atomic and read without the lock, while one mutex covers both
 * replacing the sink and writing through it.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine::Log {
namespace {
std::atomic<LogLevel> g_level{LogLevel::Info};
std::mutex g_sinkMutex;
Sink g_sink;

const char* Tag(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        default: return "";
    }
}
}  // namespace

void SetLevel(LogLevel level) { g_level = level; }
LogLevel Level() { return g_level; }

// Matches the exact lower-case names; level is left untouched when the answer is false.
bool ParseLevel(std::string_view text, LogLevel& level) {
    static constexpr std::pair<std::string_view, LogLevel> names[] = {
        {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warning", LogLevel::Warning},
        {"error", LogLevel::Error}, {"off", LogLevel::Off}};
    for (auto [name, value] : names)
        if (name == text) { level = value; return true; }
    return false;
}

void SetSink(Sink sink) {
    std::lock_guard lock(g_sinkMutex);
    g_sink = std::move(sink);
}

void Write(LogLevel level, std::string_view message) {
    if (level < g_level.load() || level == LogLevel::Off) return;
    // Held while the sink runs, so a sink must not log or call SetSink itself: the mutex is not
    // recursive.
    std::lock_guard lock(g_sinkMutex);
    if (g_sink) { g_sink(level, message); return; }
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", Tag(level), static_cast<int>(message.size()), message.data());
}

}  // namespace engine::Log
