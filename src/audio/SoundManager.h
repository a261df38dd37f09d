#pragma once
// Background music and short sound effects, played by name from the built-in
// audio resources, honouring the music and sound-effect switches of the
// settings.
//
// One per process, on a persistent object "SoundManager" made by the first
// Instance() call, with 30 effect players ("SFXSource0".."SFXSource29") and a
// music player ("MusicSource") as its children. An effect takes the first
// player, in creation order, that is not playing; when all 30 are busy the
// request is dropped. Music never takes an effect player.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace engine {
class AudioSource;
class MusicPlayer;
}  // namespace engine

class SoundManager final : public engine::Singleton<SoundManager> {
public:
    static constexpr const char* kObjectName = "SoundManager";

    enum class Music : std::int32_t { None = 0, Game = 1 };

    enum class Effect : std::int32_t {
        OpenPopup = 0,
        ClosePopup = 1,
        ToggleSwitch = 2,
        GenericButton = 3,
        SpendMoney = 4,
        BubbleBurst = 5,
        WordFound = 6,
        Ding = 7,
        ButtonClickDing = 8,
        WinGame = 9,
        WinGameLong = 10,
        CoinCollect = 11,
        LetterSelected = 12,
        MatchFound = 13,
        WrongWord = 14,
        BubbleBurst2 = 15,
        GameOver = 16,
        GameReward = 17,
        BigWinFanfare = 18,
        WinFireworks = 19,
        Wrong = 20,
    };

    static constexpr int MAX_PARALLER_SOUNDS = 30;
    static constexpr std::string_view MUSIC_FILES_FOLDER = "Music";
    static constexpr std::string_view SFX_FILES_FOLDER = "SFX";

    static constexpr float kInitialEffectVolume = 0.7f;
    static constexpr float kEffectVolume = 0.65f;
    // The close sound is mastered quieter and plays at full volume.
    static constexpr float kClosePopupVolume = 1.0f;
    // The game's own track plays this much below musicVolume.
    static constexpr float kGameMusicAttenuation = 0.2f;

    // The resource name an effect plays ("PopupOpen"); empty for values
    // that have none.
    static std::string_view EffectResourceName(Effect effect);
    // The music resource name ("MainMusic"); empty for None.
    static std::string_view MusicResourceName(Music music);

    // Makes the effect players and the music player (once; later calls do nothing).
    void Initialize();

    // The index of the player now sounding the effect, or -1 when effects
    // are switched off, the effect has no resource or every player is busy.
    int PlaySFX(Effect effect);
    void StopSFX(int i);  // indexes outside 0..29 are ignored
    void StopAllSFX();

    // Switches to `music` (loading it only when it differs from the current
    // one), then PlayMusic().
    void PlayMusic(Music music);
    // Sets the music volume and starts the loaded track; nothing when music
    // is switched off. A track already playing goes on.
    void PlayMusic();
    bool IsCurrentMusicPlaying() const;
    // Silences and stops the music.
    void StopMusic();

    Music CurrentMusic() const { return currentMusic; }
    float MusicVolume() const { return musicVolume; }
    const std::vector<engine::Ref<engine::AudioSource>>& SfxAudioSources() const { return sfxAudioSources; }
    engine::MusicPlayer* MusicAudioSource() const { return musicAudioSource.Get(); }

    void Describe(nlohmann::json& out) const override;

protected:
    // The instance gets its players at once.
    void InitialiseInstance() override { Initialize(); }

private:
    std::vector<engine::Ref<engine::AudioSource>> sfxAudioSources;
    engine::Ref<engine::MusicPlayer> musicAudioSource;
    float musicVolume = 0.4f;
    Music currentMusic = Music::None;
};
