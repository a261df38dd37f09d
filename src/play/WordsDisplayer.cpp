/*
 * Builds the visible word list when the component starts. DisplayWords copies the listable words
 * out of the level, trims the spare row, then creates one entry per word under its row and hands
 * it the word through Init. A missing row or entry skips that word and the loop goes on.
 */
#include "play/WordsDisplayer.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "play/PlayContextBuilder.h"
#include "play/WordEntryTemplate.h"
#include "play/WordHintManager.h"
#include "progress/GameplayData.h"

void WordsDisplayer::Start() { DisplayWords(); }

void WordsDisplayer::DisplayWords() {
    _level = &ContextFor(playContext, gameObject()).level;
    _wordsDisplayed.clear();
    for (const LevelWord& word : _level->Words)
        if (word.Availability == WordStatus::Visibile || word.Availability == WordStatus::PartiallyHidden)
            _wordsDisplayed.push_back(word);

    // Six words fill two rows exactly, so the last row is spare; a seventh word (index 6, 6 / 3 =
    // 2) needs it.
    if (_wordsDisplayed.size() <= 2 * kWordsPerRow && !lines.empty()) {
        if (engine::GameObject* last = lines.back().Get()) {
            last->SetActive(false);
            engine::Destroy(last);
        }
        lines.pop_back();
    }
    // Has to come before the loop, which instantiates the template by this name.
    if (wordPrefab == WordEntryTemplate::kName) WordEntryTemplate::Register();

    for (std::size_t i = 0; i < _wordsDisplayed.size(); ++i) {
        // Indices 0 to 2 give row 0 and 3 to 5 row 1; with three rows, index 9 gives row 3, which
        // is logged and skipped.
        const std::size_t row = i / kWordsPerRow;
        engine::GameObject* line = row < lines.size() ? lines[row].Get() : nullptr;
        if (!line) {
            engine::Log::Error("WordsDisplayer: no row for word " + std::to_string(i + 1) + " (\"" +
                               _wordsDisplayed[i].Word + "\"); the list holds " +
                               std::to_string(lines.size() * kWordsPerRow) + " words");
            continue;
        }
        engine::GameObject* entry = engine::Prefabs::Instantiate(wordPrefab, *line);
        if (!entry) continue;
        entry->transform().SetLocalScale(engine::Vec3::One());
        if (auto* hint = entry->GetComponent<WordHintManager>()) hint->Init(_wordsDisplayed[i]);
        else engine::Log::Error("WordsDisplayer: the entry template \"" + wordPrefab + "\" has no WordHintManager");
    }
}
