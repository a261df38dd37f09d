#pragma once
// 16-bit PCM mono WAV, written byte by byte in little-endian order whatever the host.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/soundsmith/kit/Signal.h"

namespace soundsmith {

inline constexpr std::size_t kWavHeaderBytes = 44;

// Rounds to the nearest step; anything beyond [-1, 1] is held at full scale.
std::int16_t ToPcm16(float sample);
std::vector<std::uint8_t> EncodeWav(const Signal& signal);
// Creates the parent folders; false (with the reason in `error`) when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Signal& signal, std::string& error);

}  // namespace soundsmith
