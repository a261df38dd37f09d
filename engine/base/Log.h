#pragma once
// Diagnostic lines to standard error, filtered by level. Tests can capture them.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

namespace Log {
void SetLevel(LogLevel level);
LogLevel Level();
bool ParseLevel(std::string_view text, LogLevel& level);

// Replaces the standard-error sink (tests use it to read what was logged); empty restores it.
using Sink = std::function<void(LogLevel, std::string_view)>;
void SetSink(Sink sink);

void Write(LogLevel level, std::string_view message);
inline void Debug(std::string_view m) { Write(LogLevel::Debug, m); }
inline void Info(std::string_view m) { Write(LogLevel::Info, m); }
inline void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
inline void Error(std::string_view m) { Write(LogLevel::Error, m); }
}  // namespace Log

}  // namespace engine
