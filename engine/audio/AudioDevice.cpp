/*
 * Keeps a table of voices, one per mixing channel, plus one music track, and plays them through
 * SDL_mixer when a mixer could be opened. Opening runs in three steps: Begin marks the device open
 * but silent, OpenMixer does the slow work on the calling thread or a background one, and Adopt
 * copies its result into the members on the main thread. Ids from one counter tie handles to the
 * table, so a late call with an old handle does nothing. The table is main-thread state; the audio
 * thread reports through the finished flags alone.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioProbe.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Written by SDL_mixer's audio thread when a channel ends; the main thread
// reads and clears them. Nothing else is shared with that thread.
std::array<std::atomic<bool>, AudioDevice::kChannels> g_channelFinished{};

// Constant-initialised, so it can still be read during static destruction.
bool g_alive = false;

// Sets a flag and nothing more, because SDL_mixer forbids calling its functions from this
// callback. The release store pairs with the acquire load in Sounding.
void OnChannelFinished(int channel) {
    if (channel >= 0 && channel < AudioDevice::kChannels)
        g_channelFinished[channel].store(true, std::memory_order_release);
}

// Maps 0..1 to the mixer's 0..128, rounding to the nearest step: 0.3 gives 38.4, so 38; 1.5 is
// clamped and gives 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::string_view ToString(AudioMode mode) {
    switch (mode) {
        case AudioMode::Device: return "device";
        case AudioMode::Dummy: return "dummy";
        case AudioMode::Silent: return "silent";
    }
    return "silent";
}

AudioDevice& AudioDevice::Instance() {
    static AudioDevice device;
    return device;
}

// Also null before the first Instance call, so asking never creates the device.
AudioDevice* AudioDevice::IfAlive() { return g_alive ? &Instance() : nullptr; }

AudioDevice::AudioDevice() {
    // Touching the clip cache first makes it outlive the device, whose
    // destructor still frees the clips.
    AudioClip::ReleaseAll();
    g_alive = true;
}

AudioDevice::~AudioDevice() {
    Close();
    g_alive = false;
}

// Leaves nothing started when it fails: the audio subsystem is shut down again, so OpenMixer can
// call this a second time under another driver hint.
bool AudioDevice::TryOpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: cannot start SDL audio: ") + SDL_GetError());
        return false;
    }
    // 512 sample frames at 44100 Hz are about 12 ms of sound per buffer; a larger buffer would
    // delay effects more.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
        Log::Warning(std::string("audio: cannot open the mixer: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

struct AudioDevice::BackgroundOpening {
    std::mutex mutex;
    bool done = false;  // guarded by mutex, like result
    Opened result;
    // An SDL thread, not std::thread: SDL frees the error text it keeps per
    // thread only for threads it started.
    SDL_Thread* thread = nullptr;

    static int Run(void* self) {
        auto* state = static_cast<BackgroundOpening*>(self);
        // Opened outside the lock, so Update can poll done without waiting for the drivers.
        Opened result = OpenMixer();
        std::lock_guard lock(state->mutex);
        state->result = std::move(result);
        state->done = true;
        return 0;
    }
};

// Touches no member, so it can run on either thread; what it learns travels back in Opened.
AudioDevice::Opened AudioDevice::OpenMixer() {
    Opened opened;
    // No card and no server: the default drivers would only fail, slowly.
    const bool tryDevice = audio::MayHaveSoundOutput(audio::CurrentProbeInputs());
    if (!tryDevice) Log::Info("audio: no sound card or server found; using the dummy driver");
    opened.mixer = tryDevice && TryOpenMixer();
    if (!opened.mixer) {
        // No usable device (or SDL_AUDIODRIVER names a missing one): mix into nothing.
        opened.overrodeDriver = SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened.mixer = TryOpenMixer();
    }
    if (!opened.mixer) return opened;
    const char* driver = SDL_GetCurrentAudioDriver();
    opened.driver = driver ? driver : "";
    opened.mixInitFlags = Mix_Init(MIX_INIT_OGG);
    if (!(opened.mixInitFlags & MIX_INIT_OGG)) Log::Debug(std::string("audio: no Ogg decoder: ") + Mix_GetError());
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(&OnChannelFinished);
    return opened;
}

// Sets open_ before a mixer exists while mode_ stays Silent, so MixerOpen keeps Play and PlayMusic
// off the mixer during a background opening. Muting also leaves open_ true: later Open calls
// return Silent until Close.
bool AudioDevice::Begin(const AudioOptions& options) {
    if (open_ || opening_) return false;
    StopAll();
    AudioClip::ReleaseAll();  // clips read while silent get decoded from now on
    open_ = true;
    mode_ = AudioMode::Silent;
    if (options.mute) {
        Log::Info("audio: muted, running silent");
        return false;
    }
    return true;
}

void AudioDevice::Adopt(const Opened& opened) {
    // Recorded before the early return, because Close must reset the hint even when the dummy
    // driver failed too.
    overrodeDriver_ = opened.overrodeDriver;
    if (!opened.mixer) {
        Log::Warning("audio: no mixer, running silent");
        return;
    }
    driver_ = opened.driver;
    mixInitFlags_ = opened.mixInitFlags;
    // Judged by the driver's name, so a dummy chosen through SDL_AUDIODRIVER is timed by the clock
    // as well.
    mode_ = driver_ == "dummy" ? AudioMode::Dummy : AudioMode::Device;
    Log::Info("audio: " + std::string(ToString(mode_)) + " mode through the \"" + driver_ + "\" driver");
}

AudioMode AudioDevice::Open(AudioOptions options) {
    // An opening under way is finished first; Begin then finds open_ set, and the adopted mode is
    // returned.
    if (opening_) WaitUntilOpen();
    if (!Begin(options)) return mode_;
    Adopt(OpenMixer());
    return mode_;
}

void AudioDevice::OpenInBackground(AudioOptions options) {
    if (!Begin(options)) return;
    opening_ = std::make_unique<BackgroundOpening>();
    // The thread holds a bare pointer to the opening, so opening_ must live until WaitUntilOpen
    // has joined the thread.
    opening_->thread = SDL_CreateThread(&BackgroundOpening::Run, "audio open", opening_.get());
    if (!opening_->thread) {
        Log::Warning(std::string("audio: no thread to open the device on (") + SDL_GetError() + "); opening it now");
        opening_.reset();
        Adopt(OpenMixer());
    }
}

bool AudioDevice::Update() {
    if (!opening_) return false;
    {
        // The inner scope releases the lock before WaitUntilOpen destroys the mutex along with the
        // opening.
        std::lock_guard lock(opening_->mutex);
        if (!opening_->done) return true;
    }
    WaitUntilOpen();
    return false;
}

void AudioDevice::WaitUntilOpen() {
    if (!opening_) return;
    SDL_WaitThread(opening_->thread, nullptr);
    const Opened opened = opening_->result;  // the thread is over: no lock needed
    opening_.reset();
    Adopt(opened);
    if (!MixerOpen()) return;
    // Clips read while it was opening were read silent; from now on they decode.
    AudioClip::ReleaseAll();
    // The id PlayMusic handed out during the opening stays valid. The track is loaded anew because
    // the caller's clip was read without a mixer, and adoptedMusic_ keeps the new one alive while
    // it streams.
    if (musicId_ != 0 && !musicPath_.empty()) {
        adoptedMusic_ = AudioClip::LoadStreamed(musicPath_);
        if (adoptedMusic_ && adoptedMusic_->music()) {
            Mix_VolumeMusic(MixVolume(musicVolume_));
            musicMixed_ = Mix_PlayMusic(adoptedMusic_->music(), -1) == 0;
        }
    }
}

// Adopts a pending opening first, so its thread is joined and its mixer is closed along the usual
// path. The order after that matters: halt the sounds, detach the callback, free the clips, close
// the mixer.
void AudioDevice::Close() {
    WaitUntilOpen();
    if (!open_) return;
    StopAll();
    if (MixerOpen()) Mix_ChannelFinished(nullptr);
    AudioClip::ReleaseAll();  // chunks must go before the mixer
    if (MixerOpen()) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Without this the dummy override would still be in force at the next Open.
    if (overrodeDriver_) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    overrodeDriver_ = false;
    mixInitFlags_ = 0;
    driver_.clear();
    mode_ = AudioMode::Silent;
    open_ = false;
}

double AudioDevice::Now() const { return Time::unscaledTime(); }

// The id check rejects handles to a channel that has been reused: voice {3, 10} no longer matches
// once channel 3 holds id 12.
bool AudioDevice::Owns(Voice voice) const {
    return voice && voice.channel >= 0 && voice.channel < kChannels && channels_[voice.channel].id == voice.id;
}

bool AudioDevice::Sounding(int channel) const {
    const Channel& c = channels_[channel];
    if (c.id == 0) return false;
    // Checked before the clock, because endTime is stale during a pause and may already have
    // passed.
    if (c.pausedLeft >= 0) return true;
    // A real device says itself when a sound is over; the dummy driver runs on
    // wall-clock time, unrelated to the frames, so it is timed like silence.
    if (c.mixed && mode_ == AudioMode::Device) return !g_channelFinished[channel].load(std::memory_order_acquire);
    // The epsilon lets a sound end in the frame that reaches endTime even if the sum of start and
    // length was rounded slightly high.
    return c.loop || Now() < c.endTime - kTimeEpsilon;
}

Voice AudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    int channel = 0;
    while (channel < kChannels && Sounding(channel)) ++channel;
    if (channel == kChannels) {
        Log::Warning("audio: all " + std::to_string(kChannels) + " channels busy, \"" + clip.path() + "\" not played");
        return {};
    }
    Channel& c = channels_[channel];
    c = Channel{nextId_++, loop, false, Now() + clip.length(), -1};
    if (MixerOpen() && clip.chunk()) {
        Mix_HaltChannel(channel);  // its finish callback runs here, before the flag is cleared
        g_channelFinished[channel].store(false, std::memory_order_release);
        Mix_Volume(channel, MixVolume(volume));
        c.mixed = Mix_PlayChannel(channel, clip.chunk(), loop ? -1 : 0) == channel;
        if (!c.mixed) Log::Warning("audio: cannot play \"" + clip.path() + "\": " + Mix_GetError());
    }
    return {channel, c.id};
}

bool AudioDevice::IsPlaying(Voice voice) const {
    return Owns(voice) && Sounding(voice.channel) && channels_[voice.channel].pausedLeft < 0;
}

bool AudioDevice::IsPaused(Voice voice) const {
    return Owns(voice) && channels_[voice.channel].pausedLeft >= 0;
}

void AudioDevice::Stop(Voice voice) {
    if (!Owns(voice)) return;
    if (channels_[voice.channel].mixed && MixerOpen()) Mix_HaltChannel(voice.channel);
    // Frees the channel at once; its id becomes 0, so a second Stop with the same handle does
    // nothing.
    channels_[voice.channel] = Channel{};
}

void AudioDevice::Pause(Voice voice) {
    if (!IsPlaying(voice)) return;
    Channel& c = channels_[voice.channel];
    // Any value from 0 up marks a pause; a loop has no end to save, so 0 serves. A sound due at
    // 10.5 and paused at 10.2 keeps 0.3 s; resumed at 12.0, it ends at 12.3.
    c.pausedLeft = c.loop ? 0.0 : std::max(0.0, c.endTime - Now());
    if (c.mixed && MixerOpen()) Mix_Pause(voice.channel);
}

void AudioDevice::Resume(Voice voice) {
    if (!IsPaused(voice)) return;
    Channel& c = channels_[voice.channel];
    c.endTime = Now() + c.pausedLeft;
    c.pausedLeft = -1;
    if (c.mixed && MixerOpen()) Mix_Resume(voice.channel);
}

void AudioDevice::SetVolume(Voice voice, float volume) {
    if (Owns(voice) && channels_[voice.channel].mixed && MixerOpen()) Mix_Volume(voice.channel, MixVolume(volume));
}

void AudioDevice::StopAll() {
    if (MixerOpen()) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // nextId_ is not reset with the table, so handles from before stay stale.
    channels_.fill(Channel{});
    musicId_ = 0;
    musicMixed_ = false;
    musicPath_.clear();
    adoptedMusic_.reset();
}

int AudioDevice::BusyChannels() const {
    int busy = 0;
    for (int channel = 0; channel < kChannels; ++channel) busy += Sounding(channel) ? 1 : 0;
    return busy;
}

// The old track is halted before adoptedMusic_ lets go of the clip it may be streaming. An id is
// returned even when nothing is heard; path and volume are kept so that WaitUntilOpen can start
// the track later.
std::uint64_t AudioDevice::PlayMusic(const AudioClip& track, float volume) {
    if (musicMixed_ && MixerOpen()) Mix_HaltMusic();
    musicId_ = nextId_++;
    musicMixed_ = false;
    musicPath_ = track.path();
    musicVolume_ = volume;
    adoptedMusic_.reset();
    if (MixerOpen() && track.music()) {
        Mix_VolumeMusic(MixVolume(volume));
        musicMixed_ = Mix_PlayMusic(track.music(), -1) == 0;
        if (!musicMixed_) Log::Warning("audio: cannot play music \"" + track.path() + "\": " + Mix_GetError());
    }
    return musicId_;
}

bool AudioDevice::IsMusicPlaying(std::uint64_t id) const {
    // A track the mixer is not playing counts as playing until stopped or replaced, since looping
    // music has no end to time.
    return id != 0 && id == musicId_ && (!musicMixed_ || Mix_PlayingMusic());
}

void AudioDevice::StopMusic(std::uint64_t id) {
    if (id == 0 || id != musicId_) return;
    if (musicMixed_ && MixerOpen()) Mix_HaltMusic();
    musicId_ = 0;
    musicMixed_ = false;
    musicPath_.clear();
    adoptedMusic_.reset();
}

void AudioDevice::SetMusicVolume(std::uint64_t id, float volume) {
    // Stored even without a mixer: WaitUntilOpen applies it when the track starts.
    if (id != 0 && id == musicId_) musicVolume_ = volume;
    if (id != 0 && id == musicId_ && musicMixed_ && MixerOpen()) Mix_VolumeMusic(MixVolume(volume));
}

}  // namespace engine
