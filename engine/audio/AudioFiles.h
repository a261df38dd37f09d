#pragma once
// Where the audio resources live and what can be read from their files alone.
// Private to engine/audio; paths are resolved by the shared resource lookup.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::audio_files {

// "SFX/Click" -> <assets>/SFX/Click.wav, .ogg, or the path itself when it names
// a file. Absolute paths and ".." components are refused (logged).
std::optional<std::filesystem::path> Resolve(std::string_view resourcePath);

// True for a relative path without "..", backslashes or NUL.
bool IsSafePath(std::string_view resourcePath);

// Length in seconds read from the file (WAV or Ogg Vorbis), for when no mixer
// is open to decode it; nullopt when the file cannot be read.
std::optional<double> ReadLength(const std::filesystem::path& file);

}  // namespace engine::audio_files
