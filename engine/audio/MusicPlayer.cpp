/*
 * Plays a looping track through the device's single music slot. playing_ holds the id from
 * PlayMusic; once another player takes the slot that id is stale, so this player reads as stopped
 * and its later Stop or SetVolume cannot touch the other's music.
 */
#include "engine/audio/MusicPlayer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace engine {

MusicPlayer::~MusicPlayer() {
    if (AudioDevice* device = AudioDevice::IfAlive()) device->StopMusic(playing_);
}

void MusicPlayer::OnDisable() { Stop(); }

void MusicPlayer::SetTrack(std::shared_ptr<AudioClip> track) {
    if (track == track_) return;
    Stop();
    track_ = std::move(track);
}

void MusicPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice::Instance().SetMusicVolume(playing_, volume_);
}

void MusicPlayer::Play() {
    // Checked before the enabled test, so a call with no track or with music already running
    // returns without a warning.
    if (!track_ || isPlaying()) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("audio: Play on the disabled music player of \"" + gameObject().Name() + "\"");
        return;
    }
    playing_ = AudioDevice::Instance().PlayMusic(*track_, volume_);
}

void MusicPlayer::Stop() {
    AudioDevice::Instance().StopMusic(playing_);
    playing_ = 0;
}

bool MusicPlayer::isPlaying() const { return AudioDevice::Instance().IsMusicPlaying(playing_); }

void MusicPlayer::Describe(nlohmann::json& out) const {
    out["track"] = track_ ? track_->path() : "";
    out["volume"] = volume_;
    out["isPlaying"] = isPlaying();
}

}  // namespace engine
