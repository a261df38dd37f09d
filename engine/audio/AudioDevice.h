#pragma once
// The sound output: SDL audio through SDL_mixer, with a fallback chain that
// never fails the game:
//   Device  a real audio device (or SDL_AUDIODRIVER's choice) is mixing;
//   Dummy   no device: SDL's dummy driver mixes into nothing;
//   Silent  no mixer at all (muted, never opened, or even the dummy failed).
// Whatever the mode, voices keep their timing: without a real device a sound
// counts as playing for its clip's length in frame time, so rules such as
// "use the first player that is not busy" behave the same headless.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;

enum class AudioMode { Silent, Dummy, Device };
std::string_view ToString(AudioMode mode);

// One sound started on a mixing channel; stale handles simply read as stopped.
struct Voice {
    int channel = -1;
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

struct AudioOptions {
    bool mute = false;  // force silence (--mute)
};

class AudioDevice {
public:
    static AudioDevice& Instance();
    // The device while it exists: null during static destruction, when
    // components dying late must not reach it.
    static AudioDevice* IfAlive();

    static constexpr int kChannels = 64;  // effect players of the game plus headroom

    // Opens the mixer (once; later calls keep the open mode) and logs the mode it ended in.
    AudioMode Open(AudioOptions options = {});
    // The same, on a thread of its own, so that the first frame does not wait
    // for the audio drivers. Until Update adopts the result the device runs
    // silent: effects asked for meanwhile are dropped (they keep their timing),
    // and the track last asked for starts once the device is ready. Nothing
    // but the opening itself runs on that thread.
    void OpenInBackground(AudioOptions options = {});
    // On the main thread, each frame: adopts a finished background opening.
    // True while one is still running.
    bool Update();
    // Waits for a background opening and adopts it.
    void WaitUntilOpen();
    // Stops everything, frees every clip's data, closes the mixer and the audio subsystem.
    void Close();
    bool IsOpen() const { return open_; }
    AudioMode Mode() const { return mode_; }
    bool MixerOpen() const { return mode_ != AudioMode::Silent; }
    // The SDL driver in use ("alsa", "dummy"...), empty when silent.
    const std::string& DriverName() const { return driver_; }

    // --- effects: one voice per mixing channel ---
    // Starts `clip` on the first free channel; an empty voice when all are busy.
    Voice Play(const AudioClip& clip, float volume, bool loop);
    bool IsPlaying(Voice voice) const;  // false once finished, stopped or while paused
    bool IsPaused(Voice voice) const;
    void Stop(Voice voice);
    void Pause(Voice voice);
    void Resume(Voice voice);
    void SetVolume(Voice voice, float volume);
    void StopAll();
    int BusyChannels() const;

    // --- music: one streamed, looping track at a time ---
    std::uint64_t PlayMusic(const AudioClip& track, float volume);
    bool IsMusicPlaying(std::uint64_t id) const;
    void StopMusic(std::uint64_t id);
    void SetMusicVolume(std::uint64_t id, float volume);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    // What opening the mixer ended in; made on any thread, adopted on the main one.
    struct Opened {
        bool mixer = false;
        bool overrodeDriver = false;
        int mixInitFlags = 0;
        std::string driver;
    };
    struct BackgroundOpening;

    AudioDevice();
    static bool TryOpenMixer();
    static Opened OpenMixer();
    bool Begin(const AudioOptions& options);  // false: muted or already open
    void Adopt(const Opened& opened);
    bool Owns(Voice voice) const;
    bool Sounding(int channel) const;  // started and not finished; paused counts
    double Now() const;

    struct Channel {
        std::uint64_t id = 0;   // 0: free
        bool loop = false;
        bool mixed = false;     // the mixer is really playing it
        double endTime = 0;     // frame time at which a non-looping sound ends
        double pausedLeft = -1; // seconds left when paused, < 0 while not paused
    };
    std::array<Channel, kChannels> channels_{};
    std::uint64_t nextId_ = 1;
    std::uint64_t musicId_ = 0;
    bool musicMixed_ = false;
    // The track asked for and its volume, started again when a background opening lands.
    std::string musicPath_;
    float musicVolume_ = 1.0f;
    std::shared_ptr<AudioClip> adoptedMusic_;  // that track, decoded once the mixer opened

    std::unique_ptr<BackgroundOpening> opening_;

    bool open_ = false;
    bool overrodeDriver_ = false;
    int mixInitFlags_ = 0;
    AudioMode mode_ = AudioMode::Silent;
    std::string driver_;
};

}  // namespace engine
