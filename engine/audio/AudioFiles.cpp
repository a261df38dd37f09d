/*
 * Finds audio files and works out their length without a mixer. Resolve checks a path before
 * handing it to the shared resource lookup, and ReadLength picks a reader by file extension. Both
 * give nullopt on failure, but only a refused path is logged here.
 */
#include "engine/audio/AudioFiles.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ranges>
#include <string>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace engine::audio_files {
namespace {

// Cuts the path at the first NUL for the log; without one, find returns npos and the whole path is
// kept.
std::string Printable(std::string_view path) { return std::string(path.substr(0, path.find('\0'))); }

std::optional<double> WavLength(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &format, &samples, &bytes)) return std::nullopt;
    // Only the byte count is needed: 88200 bytes of 22050 Hz, 16-bit mono, at 44100 bytes a
    // second, last 2 seconds.
    SDL_FreeWAV(samples);
    const double bytesPerSecond = double(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
    if (bytesPerSecond <= 0) return std::nullopt;
    return bytes / bytesPerSecond;
}

// Starts at the highest byte: 44 AC 00 00 gives 0xAC44, or 44100. The cast stops a negative char
// from spreading its sign bits. The caller checks the range.
std::uint64_t LittleEndian(const std::vector<char>& data, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
}

// Vorbis: the sample rate sits in the identification header, the total sample
// count in the granule position of the last page.
std::optional<double> OggLength(const std::filesystem::path& file) {
    // A file that cannot be opened leaves the vector empty, and the searches below then fail.
    std::ifstream in(file, std::ios::binary);
    std::vector<char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    constexpr std::string_view kIdentification("\x01vorbis", 7);
    constexpr std::string_view kPage("OggS");
    const std::string_view all(data.data(), data.size());
    const std::size_t id = all.find(kIdentification);
    const std::size_t last = all.rfind(kPage);
    // The rate takes bytes 12 to 15 after the header mark and the granule position bytes 6 to 13
    // of the page, hence 16 and 14.
    if (id == std::string_view::npos || id + 16 > data.size() || last == std::string_view::npos ||
        last + 14 > data.size())
        return std::nullopt;
    const auto rate = LittleEndian(data, id + 12, 4);
    const auto samples = LittleEndian(data, last + 6, 8);
    // All bits set marks a page on which no packet ends, so it carries no sample count.
    if (rate == 0 || samples == ~std::uint64_t{0}) return std::nullopt;
    return double(samples) / double(rate);
}

}  // namespace

bool IsSafePath(std::string_view path) { return !path.empty() && Resources::IsSafePath(path); }

std::optional<std::filesystem::path> Resolve(std::string_view resourcePath) {
    if (!IsSafePath(resourcePath)) {
        Log::Error("audio: refusing unsafe resource path \"" + Printable(resourcePath) + "\"");
        return std::nullopt;
    }
    return Resources::ResolveFile(resourcePath, {".wav", ".ogg"});
}

std::optional<double> ReadLength(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // Lower-casing lets ".OGG" match. The unsigned char parameter matters because tolower is
    // undefined for negative values.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".ogg" ? OggLength(file) : WavLength(file);
}

}  // namespace engine::audio_files
