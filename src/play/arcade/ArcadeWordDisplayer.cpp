/*
 * Picks the word to find next by scanning the level's list from the start against its own set of
 * found texts. Start fills that set from the finds already in the level, and each later find adds
 * to it and scans again, so the order of finds does not matter.
 */
#include "play/arcade/ArcadeWordDisplayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "events/EventManager.h"
#include "play/PlayContextBuilder.h"
#include "play/WordHintManager.h"
#include "progress/GameplayData.h"

void ArcadeWordDisplayer::OnEnable() {
    foundWord_ = engine::Subscription(EventManager::UserDidFoundAWord, [this](const LevelWord& word) {
        // Kept here: the level clears its finds when the last word completes it.
        found_.insert(word.Word);
        ShowNext();
    });
}

void ArcadeWordDisplayer::OnDisable() { foundWord_.Reset(); }

void ArcadeWordDisplayer::Start() {
    _level = &ContextFor(playContext, gameObject()).level;
    // Covers a level resumed with finds; a word also reported by the event is held only once.
    for (const LevelWord& word : _level->WordsFound) found_.insert(word.Word);
    ShowNext();
}

void ArcadeWordDisplayer::ShowNext() {
    // A find may arrive before Start has set the level; it is kept in the set and counts in
    // Start's own call.
    if (!_level) return;
    const auto& words = _level->Words;
    std::int32_t index = 0;
    for (; index < static_cast<std::int32_t>(words.size()); ++index) {
        const LevelWord& word = words[static_cast<std::size_t>(index)];
        // With listed words A, B, C and B found first, the scan stops at index 0 and A stays; once
        // A is found it passes both and stops at C, index 2.
        if (word.Availability != WordStatus::Hidden && !found_.contains(word.Word)) break;
    }
    // Past the last word nothing changes: the level is complete.
    if (index >= static_cast<std::int32_t>(words.size())) return;
    _wordIndex = index;
    const LevelWord& next = words[static_cast<std::size_t>(index)];
    shown_ = next.Word;
    if (engine::Label* label = wordLabel.Get()) label->SetText(next.Word);
    if (WordHintManager* entry = _wordHintManager.Get()) entry->Init(next);
}
