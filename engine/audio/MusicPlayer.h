#pragma once
// The background music player: one streamed track, looping until stopped.
// Only one track sounds at a time in the whole game; starting another
// player's music ends this one's.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class MusicPlayer final : public Component {
public:
    MusicPlayer() = default;
    ~MusicPlayer() override;

    const std::shared_ptr<AudioClip>& track() const { return track_; }
    // Switching to another track stops the one playing; Play starts the new one.
    void SetTrack(std::shared_ptr<AudioClip> track);

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1, heard at once

    // Starts the track looping; a track already playing just goes on.
    void Play();
    void Stop();
    bool isPlaying() const;

    void Describe(nlohmann::json& out) const override;

protected:
    void OnDisable() override;

private:
    std::shared_ptr<AudioClip> track_;
    float volume_ = 1.0f;
    std::uint64_t playing_ = 0;
};

}  // namespace engine
