/*
 * Turns a Signal into the bytes of a mono 16-bit WAV and saves them. EncodeWav appends the header
 * fields and then the samples to one memory buffer, so the order of its Put calls is the file
 * layout. WriteWav opens the file only once that buffer is complete.
 */
#include "tools/soundsmith/kit/Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace soundsmith {

namespace {
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFFu));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, static_cast<std::uint16_t>(v & 0xFFFFu));
    PutU16(out, static_cast<std::uint16_t>(v >> 16));
}
}  // namespace

std::int16_t ToPcm16(float sample) {
    // std::clamp lets NaN through and lround gives no defined result for it, so NaN becomes
    // silence first. Scaling by 32767 sends -1 to -32767; -32768 is never produced.
    const float held = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(held * 32767.0f));
}

std::vector<std::uint8_t> EncodeWav(const Signal& signal) {
    constexpr std::uint16_t blockAlign = kChannels * kBitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(signal.samples.size() * blockAlign);
    std::vector<std::uint8_t> out;
    out.reserve(kWavHeaderBytes + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the first 8 of the 44 header bytes, hence 36: 100 samples give 200
    // data bytes and a size of 236.
    PutU32(out, 36u + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16u);
    PutU16(out, kPcmFormat);
    PutU16(out, kChannels);
    PutU32(out, static_cast<std::uint32_t>(signal.sampleRate));
    PutU32(out, static_cast<std::uint32_t>(signal.sampleRate) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, kBitsPerSample);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : signal.samples) PutU16(out, static_cast<std::uint16_t>(ToPcm16(s)));
    return out;
}

bool WriteWav(const std::filesystem::path& path, const Signal& signal, std::string& error) {
    std::error_code ec;
    // A bare file name has no parent to create, so ec stays clear.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        error = "cannot create " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    const std::vector<std::uint8_t> bytes = EncodeWav(signal);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open already puts the stream in a failed state, so this one test covers opening as
    // well as writing.
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace soundsmith
