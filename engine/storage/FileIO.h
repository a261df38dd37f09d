#pragma once
// Whole-file text reads and crash-safe whole-file writes.
//
// A write goes to "<target>.tmp" in the same folder, is flushed and synced,
// then renamed over the target, and the folder is synced so the rename itself
// survives a power cut. Whatever moment the process dies at, the target holds
// either its old text or the new text, never a mix and never nothing.
// Failures are logged and reported as false; nothing is thrown.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole file, or nullopt when it is missing (not logged) or cannot be
// read (logged as a warning).
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Replaces the file's content with `text` atomically. On false the old
// content is in place, except when only the final folder sync failed: then
// the new content is in place but may not survive a power cut.
bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text);

// How many writes have failed in this process (a full disk, a read-only
// folder). Any thread may ask; the game tells the player when it grows.
std::uint64_t FailedWriteCount();

// The temporary file a write of `path` goes through. A leftover one from a
// crash is harmless: the next write replaces it.
std::filesystem::path AtomicWriteTempPath(const std::filesystem::path& path);

// The steps of an atomic write, in order.
enum class WriteStep { CreateTemp, Write, Flush, Sync, Rename, SyncFolder };
inline constexpr int kWriteStepCount = 6;
const char* WriteStepName(WriteStep step);

// Test hook: make one step of the next writes fail (the write cleans up and
// reports false) or "crash" right after it (the write stops dead, leaving
// whatever is on disk at that moment, as if the process had been killed).
enum class WriteFault { Fail, Crash };
struct WriteFaultPlan {
    WriteStep step;
    WriteFault fault;
};
void SetWriteFaultForTesting(std::optional<WriteFaultPlan> plan);

}  // namespace engine
