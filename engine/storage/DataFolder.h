#pragma once
// The application's private data folder, where the save files live.
//
// By default the platform's per-user folder for "Letterloom"/"Letterloom"
// (saves from the earlier "Pelmor"/"Letterloom" folder are moved there); the
// --data-dir option (and tests) point it elsewhere with Set. The folder is
// created when it is chosen. File names often come from data (category names,
// calendar days), so Path accepts only plain names that stay inside it.

#include <filesystem>
#include <string_view>

namespace engine::DataFolder {

// Uses `folder` from now on, creating it if missing. False (logged) when it
// cannot be created; the previous folder then stays in use.
bool Set(const std::filesystem::path& folder);

// Back to the platform default, chosen again on next use (tests).
void Reset();

// The folder in use; empty when no usable folder could be found (logged).
std::filesystem::path Root();

// The folder joined with a plain file name; empty (logged) for an unsafe
// name or when there is no folder.
std::filesystem::path Path(std::string_view fileName);

// True for a non-empty name of at most 255 bytes without '/', '\\' or NUL
// that is not "." or "..".
bool IsSafeFileName(std::string_view fileName);

}  // namespace engine::DataFolder
