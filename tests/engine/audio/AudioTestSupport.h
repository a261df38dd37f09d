#pragma once
// Shared by the audio tests: a throwaway assets folder with tiny clips, an
// environment override, a log recorder and a fixture with a loaded scene.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace audiotest {

// Sets (or, with nullopt, removes) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Records log lines of `level` and above while it lives.
class LogRecorder {
public:
    explicit LogRecorder(engine::LogLevel level = engine::LogLevel::Info) : previous_(engine::Log::Level()) {
        engine::Log::SetLevel(level);
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }
    ~LogRecorder() {
        engine::Log::SetSink({});
        engine::Log::SetLevel(previous_);
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    int Count(std::string_view text) const {
        int n = 0;
        for (const auto& line : lines_) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    engine::LogLevel previous_;
    std::vector<std::string> lines_;
};

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

inline void PutLittleEndian(std::string& out, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A 16-bit mono PCM WAV of `seconds` of a quiet tone at 44100 Hz.
inline std::string Wav(double seconds) {
    const std::uint32_t rate = 44100;
    const auto frames = static_cast<std::uint32_t>(std::lround(seconds * rate));
    std::string data;
    for (std::uint32_t i = 0; i < frames; ++i)
        PutLittleEndian(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(800 * std::sin(i * 0.06))), 2);
    std::string out = "RIFF";
    PutLittleEndian(out, 36 + data.size(), 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);         // PCM
    PutLittleEndian(out, 1, 2);         // mono
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * 2, 4);  // bytes per second
    PutLittleEndian(out, 2, 2);         // block align
    PutLittleEndian(out, 16, 2);        // bits per sample
    out += "data";
    PutLittleEndian(out, data.size(), 4);
    return out + data;
}

// One Ogg page holding `packet`, granule position `granule` (checksum left
// zero: only the headers are read when no mixer decodes the file).
inline std::string OggPage(const std::string& packet, std::uint64_t granule, int sequence) {
    std::string page = "OggS";
    page.push_back(0);  // version
    page.push_back(sequence == 0 ? 2 : 4);
    PutLittleEndian(page, granule, 8);
    PutLittleEndian(page, 1234, 4);
    PutLittleEndian(page, sequence, 4);
    PutLittleEndian(page, 0, 4);
    page.push_back(1);
    page.push_back(static_cast<char>(packet.size()));
    return page + packet;
}

// The headers of an Ogg Vorbis file of `seconds` at 48000 Hz.
inline std::string OggVorbisHeaders(double seconds) {
    std::string id("\x01vorbis", 7);
    PutLittleEndian(id, 0, 4);      // version
    id.push_back(2);                // channels
    PutLittleEndian(id, 48000, 4);  // sample rate
    id.append(12, '\0');            // bitrates
    id.push_back(static_cast<char>(0xb8));
    id.push_back(1);
    return OggPage(id, 0, 0) + OggPage(std::string(20, '\0'), static_cast<std::uint64_t>(seconds * 48000), 1);
}

// A fresh assets folder, made the resource root for the test's lifetime.
class TempAssets {
public:
    TempAssets()
        : path_(std::filesystem::temp_directory_path() /
                ("letterloom-audio-" + std::to_string(std::random_device{}()))),
          env_("LETTERLOOM_TEST_ASSETS", path_.string()) {
        std::filesystem::create_directories(path_);
    }
    ~TempAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& relative, const std::string& bytes) const { WriteBytes(path_ / relative, bytes); }

private:
    std::filesystem::path path_;
    ScopedEnv env_;
};

// How a test opens the audio: the headless modes the game can end up in.
struct ModeCase {
    const char* name;
    bool open;
    bool mute;
    engine::AudioMode expected;
};
inline const ModeCase kHeadlessModes[] = {
    {"Dummy", true, false, engine::AudioMode::Dummy},
    {"Muted", true, true, engine::AudioMode::Silent},
    {"NeverOpened", false, false, engine::AudioMode::Silent},
};
inline void PrintTo(const ModeCase& mode, std::ostream* out) { *out << mode.name; }
inline std::string ModeName(const ::testing::TestParamInfo<ModeCase>& info) { return info.param.name; }

// Clips: SFX/Short (0.1 s = 6 frames), SFX/Long (0.5 s), Music/Theme (0.1 s).
class AudioFixture : public ::testing::TestWithParam<ModeCase> {
protected:
    void SetUp() override {
        engine::Application::Instance().ResetForTests();
        assets_.Write("SFX/Short.wav", Wav(0.1));
        assets_.Write("SFX/Long.wav", Wav(0.5));
        assets_.Write("Music/Theme.wav", Wav(0.1));
        assets_.Write("Music/Other.wav", Wav(0.2));
        if (GetParam().open) engine::AudioDevice::Instance().Open({.mute = GetParam().mute});
        ASSERT_EQ(engine::AudioDevice::Instance().Mode(), GetParam().expected);
        engine::SceneManager::Instance().Register("Audio", [](engine::Scene&) {});
        engine::SceneManager::Instance().LoadSceneNow("Audio");
    }
    void TearDown() override {
        engine::Application::Instance().ResetForTests();
        engine::AudioDevice::Instance().Close();
        engine::AudioDevice::Instance().StopAll();  // voices timed while never opened
        engine::AudioClip::ReleaseAll();
    }

    engine::GameObject& NewObject(const std::string& name) {
        return engine::SceneManager::Instance().ActiveScene()->CreateObject(name);
    }
    static void Frames(int n) { engine::Application::Instance().StepFrames(n); }

    TempAssets assets_;
};

}  // namespace audiotest
