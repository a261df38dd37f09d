#pragma once
// A sound player on a scene object: one clip with its volume and loop flag,
// plus fire-and-forget one-shots. It stops when disabled or destroyed.
// isPlaying() holds while its sound is heard (or, without a real device,
// for the clip's length in frame time) and is false while paused.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource final : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops what this source is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1, heard at once
    bool loop() const { return loop_; }
    void SetLoop(bool loop);       // taken by the next Play

    // Plays the clip from its start (again, if it was playing).
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;

    // Plays `clip` once at volume() * volumeScale, alongside whatever plays.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    void Describe(nlohmann::json& out) const override;

protected:
    void OnDisable() override;

private:
    bool CanPlay(const char* what) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    Voice voice_;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
