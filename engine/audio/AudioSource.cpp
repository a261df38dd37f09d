/*
 * Plays one main clip and overlapping one-shots for a scene object, holding only voice handles;
 * the channels belong to AudioDevice. Starting a sound requires an active, enabled component, and
 * disabling stops everything, so a disabled source stays silent. Stale or empty handles are
 * ignored by the device, which is why the methods pass them on unchecked.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace engine {

AudioSource::~AudioSource() {
    // Late destruction (scenes torn down at exit) may come after the device.
    if (AudioDevice* device = AudioDevice::IfAlive()) {
        device->Stop(voice_);
        for (Voice shot : oneShots_) device->Stop(shot);
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again lets it play on. A new one stops the main voice only; one-shots
    // continue.
    if (clip == clip_) return;
    AudioDevice::Instance().Stop(voice_);
    voice_ = {};
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Reaches the main voice only: a one-shot keeps the volume it started with.
    AudioDevice::Instance().SetVolume(voice_, volume_);
}

void AudioSource::SetLoop(bool loop) { loop_ = loop; }

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("audio: ") + what + " on the disabled audio source of \"" + gameObject().Name() + "\"");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    AudioDevice& device = AudioDevice::Instance();
    device.Stop(voice_);
    // The voice is empty without a clip, and also when every channel is busy.
    voice_ = clip_ ? device.Play(*clip_, volume_, loop_) : Voice{};
}

void AudioSource::Stop() {
    AudioDevice& device = AudioDevice::Instance();
    device.Stop(voice_);
    voice_ = {};
    for (Voice shot : oneShots_) device.Stop(shot);
    oneShots_.clear();
}

void AudioSource::Pause() {
    AudioDevice& device = AudioDevice::Instance();
    device.Pause(voice_);
    for (Voice shot : oneShots_) device.Pause(shot);
}

void AudioSource::UnPause() {
    AudioDevice& device = AudioDevice::Instance();
    device.Resume(voice_);
    // Resume skips voices that are not paused, so finished shots still in the list need no test.
    for (Voice shot : oneShots_) device.Resume(shot);
}

bool AudioSource::isPlaying() const {
    const AudioDevice& device = AudioDevice::Instance();
    return device.IsPlaying(voice_) ||
           std::ranges::any_of(oneShots_, [&](Voice shot) { return device.IsPlaying(shot); });
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !CanPlay("PlayOneShot")) return;
    AudioDevice& device = AudioDevice::Instance();
    // Drops finished shots so the list does not grow with each call. Paused ones must stay, or
    // UnPause and Stop could no longer reach them.
    std::erase_if(oneShots_, [&](Voice shot) { return !device.IsPlaying(shot) && !device.IsPaused(shot); });
    const float volume = volume_ * std::clamp(volumeScale, 0.0f, 1.0f);
    // With no free channel the voice is empty and is not stored.
    if (Voice shot = device.Play(*clip, volume, false)) oneShots_.push_back(shot);
}

void AudioSource::Describe(nlohmann::json& out) const {
    out["clip"] = clip_ ? clip_->path() : "";
    out["volume"] = volume_;
    out["loop"] = loop_;
    out["isPlaying"] = isPlaying();
}

}  // namespace engine
