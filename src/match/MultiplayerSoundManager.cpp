/*
 * Plays the match's extra effects on top of the base class's sounds. Game events go through
 * matchEvents_, while the landing of the bot's stars is heard through a listener on their
 * animation. That listener is tried in OnEnable and again in Start, in case the reference was not
 * yet set.
 */
#include "match/MultiplayerSoundManager.h"

#include "audio/SoundManager.h"
#include "events/MultiplayerEventManager.h"

namespace {
void PlayEffect(SoundManager::Effect effect) { SoundManager::Instance().PlaySFX(effect); }
}  // namespace

void MultiplayerSoundManager::OnEnable() {
    GameSceneSoundManager::OnEnable();
    matchEvents_.Add(MultiplayerEventManager::BootDidFoundAWord,
                     [](const LevelWord&) { PlayEffect(SoundManager::Effect::Wrong); });
    matchEvents_.Add(MultiplayerEventManager::UserDidLoseMatch, [] { PlayEffect(SoundManager::Effect::GameOver); });
    ListenToBotStars();
}

void MultiplayerSoundManager::Start() {
    GameSceneSoundManager::Start();
    ListenToBotStars();
}

void MultiplayerSoundManager::OnDisable() {
    matchEvents_.Clear();
    // Leaves the listener inactive, so the next OnEnable can register it again.
    botStarLanded_.Reset();
    GameSceneSoundManager::OnDisable();
}

void MultiplayerSoundManager::ListenToBotStars() {
    if (botStarLanded_.Active()) return;
    if (FoundWordAnimationManagerBase* stars = botStarAnimationManager.Get())
        botStarLanded_ = stars->ListenToSingleObjectCompleted([] { PlayEffect(SoundManager::Effect::BubbleBurst2); });
}
