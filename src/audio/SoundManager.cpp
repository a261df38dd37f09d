/*
 * Plays effects through a fixed pool of audio sources and music through one separate player, all
 * created as child objects by Initialize, which has to run before anything can sound. An effect
 * value is mapped to a resource name, and its clip is loaded and given to the first idle source.
 * Music keeps a current track that PlayMusic changes, starts or restarts. The player's settings
 * are read at each play call, so switching sound or music on takes effect at the next call, while
 * switching it off does not by itself stop what is playing.
 */
#include "audio/SoundManager.h"

#include <algorithm>
#include <array>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "settings/BasicSettings.h"

namespace {

// Indexed by the Effect value. ToggleSwitch shares the popup-opening sound.
constexpr std::array<std::string_view, 21> kEffectResources{
    "PopupOpen",        // 0 OpenPopup
    "PopupClose",       // 1 ClosePopup
    "PopupOpen",        // 2 ToggleSwitch
    "ButtonClick",      // 3 GenericButton
    "SpendMoney",       // 4 SpendMoney
    "BubbleBurst",      // 5 BubbleBurst
    "WordFound",        // 6 WordFound
    "Ding",             // 7 Ding
    "ButtonClickDing",  // 8 ButtonClickDing
    "WinGame",          // 9 WinGame
    "WinGameLong",      // 10 WinGameLong
    "CoinCollect",      // 11 CoinCollect
    "LetterSelect",     // 12 LetterSelected
    "MatchFound",       // 13 MatchFound
    "WrongWord",        // 14 WrongWord
    "BubbleBurst2",     // 15 BubbleBurst2
    "GameOver",         // 16 GameOver
    "GameReward",       // 17 GameReward
    "BigWinFanfare",    // 18 BigWinFanfare
    "WinFireworks",     // 19 WinFireworks
    "Wrong",            // 20 Wrong
};

std::string ResourcePath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    path += '/';
    path += name;
    return path;
}

}  // namespace

std::string_view SoundManager::EffectResourceName(Effect effect) {
    const auto index = static_cast<std::int32_t>(effect);
    // An integer cast to Effect may lie outside the table; the empty name it gets makes PlaySFX
    // return -1 instead of reading past the end.
    if (index < 0 || index >= static_cast<std::int32_t>(kEffectResources.size())) return {};
    return kEffectResources[static_cast<std::size_t>(index)];
}

std::string_view SoundManager::MusicResourceName(Music music) {
    // Any value other than Game has no track, which PlayMusic takes as a request to clear the
    // player.
    return music == Music::Game ? std::string_view("MainMusic") : std::string_view();
}

void SoundManager::Initialize() {
    // A repeated call must not add a second set of players.
    if (!sfxAudioSources.empty() || musicAudioSource.Raw()) return;
    sfxAudioSources.reserve(MAX_PARALLER_SOUNDS);
    for (int i = 0; i < MAX_PARALLER_SOUNDS; ++i) {
        auto& source = gameObject().AddChild("SFXSource" + std::to_string(i)).AddComponent<engine::AudioSource>();
        source.SetLoop(false);
        source.SetVolume(kInitialEffectVolume);
        sfxAudioSources.emplace_back(&source);
    }
    auto& music = gameObject().AddChild("MusicSource").AddComponent<engine::MusicPlayer>();
    music.SetVolume(musicVolume);
    musicAudioSource = &music;
}

// The result is the index of the player, for StopSFX, or -1 if nothing was started. It names the
// player and not the sound: once the sound has ended the player may be reused, and an old index
// would then stop the newer sound.
int SoundManager::PlaySFX(Effect effect) {
    if (!BasicSettings::SoundEffectsEnable()) return -1;
    const std::string_view name = EffectResourceName(effect);
    if (name.empty()) return -1;

    // Looks for an idle player before loading the clip, so a sound that would be dropped costs no
    // load. Sounds already playing are never cut off for a new one.
    const auto free = std::ranges::find_if(sfxAudioSources, [](const engine::Ref<engine::AudioSource>& ref) {
        const engine::AudioSource* source = ref.Get();
        return source && source->isActiveAndEnabled() && !source->isPlaying();
    });
    if (free == sfxAudioSources.end()) {
        engine::Log::Debug("sound: every effect player is busy, \"" + std::string(name) + "\" dropped");
        return -1;
    }
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(ResourcePath(SFX_FILES_FOLDER, name));
    if (!clip) return -1;  // the clip lookup has logged why

    engine::AudioSource& source = *free->Get();
    source.SetClip(std::move(clip));
    // Set on every play because the players are shared; the volume of an earlier ClosePopup would
    // otherwise stay with the next effect.
    source.SetVolume(effect == Effect::ClosePopup ? kClosePopupVolume : kEffectVolume);
    source.Play();
    return static_cast<int>(free - sfxAudioSources.begin());
}

void SoundManager::StopSFX(int i) {
    if (i < 0 || i >= static_cast<int>(sfxAudioSources.size())) return;
    if (engine::AudioSource* source = sfxAudioSources[static_cast<std::size_t>(i)].Get()) source->Stop();
}

void SoundManager::StopAllSFX() {
    for (std::size_t i = 0; i < sfxAudioSources.size(); ++i) StopSFX(static_cast<int>(i));
}

void SoundManager::PlayMusic(Music music) {
    engine::MusicPlayer* player = musicAudioSource.Get();
    // Without a player the current music is left unchanged, so the same request made after
    // Initialize still loads the track. The track is set even while music is switched off, ready
    // for a later PlayMusic.
    if (music != currentMusic && player) {
        currentMusic = music;
        const std::string_view name = MusicResourceName(music);
        if (name.empty()) {
            player->SetTrack(nullptr);
        } else {
            const std::string path = ResourcePath(MUSIC_FILES_FOLDER, name);
            engine::Log::Debug("sound: loading music \"" + path + "\"");
            player->SetTrack(engine::AudioClip::LoadStreamed(path));
        }
    }
    PlayMusic();
}

void SoundManager::PlayMusic() {
    engine::MusicPlayer* player = musicAudioSource.Get();
    if (!player || !BasicSettings::MusicEnable()) return;
    // Comes before the playing check for two reasons: StopMusic leaves the volume at 0, and music
    // that is already running still has to get the right level. A running track is not restarted.
    player->SetVolume(currentMusic == Music::Game ? musicVolume - kGameMusicAttenuation : musicVolume);
    if (player->track() && !player->isPlaying()) {
        engine::Log::Debug("sound: music \"" + player->track()->path() + "\" starts");
        player->Play();
    }
}

bool SoundManager::IsCurrentMusicPlaying() const {
    const engine::MusicPlayer* player = musicAudioSource.Get();
    return player && player->track() && player->isPlaying();
}

void SoundManager::StopMusic() {
    if (engine::MusicPlayer* player = musicAudioSource.Get()) {
        // The track and currentMusic are kept, so PlayMusic can start the same piece again and
        // restores the volume.
        player->SetVolume(0.0f);
        player->Stop();
    }
}

void SoundManager::Describe(nlohmann::json& out) const {
    out["currentMusic"] = static_cast<std::int32_t>(currentMusic);
    // This is the base volume, without the reduction for Game music or the 0 that StopMusic sets.
    out["musicVolume"] = musicVolume;
    out["busyEffectPlayers"] = std::ranges::count_if(sfxAudioSources, [](const engine::Ref<engine::AudioSource>& ref) {
        return ref.Get() && ref.Get()->isPlaying();
    });
}
