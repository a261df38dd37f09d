/*
 * Matches found words to the entries of the word list by their text. Start collects the entries,
 * and finds by the player and by the opponent then go through the same handler.
 */
#include "play/WordCrosserManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "events/EventManager.h"
#include "events/MultiplayerEventManager.h"
#include "play/WordHintManager.h"
#include "puzzle/LevelWord.h"

void WordCrosserManager::OnEnable() {
    subscriptions_.Add(EventManager::UserDidFoundAWord, [this](const LevelWord& w) { UsedDidFoundAWord(w); });
    subscriptions_.Add(MultiplayerEventManager::BootDidFoundAWord, [this](const LevelWord& w) { UsedDidFoundAWord(w); });
}

void WordCrosserManager::OnDisable() { subscriptions_.Clear(); }

void WordCrosserManager::Start() { CollectWords(); }

void WordCrosserManager::CollectWords() {
    // Clearing first lets the collection be repeated without listing an entry twice.
    words.clear();
    for (const auto& root : gameObject().GetScene().RootObjects())
        for (WordHintManager* entry : root->GetComponentsInChildren<WordHintManager>(true))
            if (!entry->gameObject().IsDestroyPending()) words.emplace_back(entry);
}

// Stops at the first entry with the same text, so of two equal entries only the first reacts.
// Entries destroyed since the collection are skipped.
void WordCrosserManager::UsedDidFoundAWord(const LevelWord& word) {
    if (word.Availability == WordStatus::Hidden) return;
    for (const auto& ref : words)
        if (WordHintManager* entry = ref.Get(); entry && entry->word() == word.Word) {
            entry->WordFound();
            return;
        }
}
