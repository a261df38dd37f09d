/*
 * Answers each hint request by choosing a word and one of its letters, flying a face to that
 * letter's cell and making the letter pulse on arrival. The hinted word and its letter index are
 * the state shared by the request, the arrival and the found-word handler. Because the arrival
 * comes later, it checks that state again before marking anything. Finding the hinted word stops
 * its pulses and clears the state.
 */
#include "play/ShowUndiscoverLetterHintManager.h"

#include "audio/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "events/EventManager.h"
#include "grid/GridUtility.h"
#include "play/PlayContext.h"
#include "play/PlayContextBuilder.h"
#include "play/SceneObjectNamed.h"
#include "progress/GameplayData.h"
#include "ui/animations/MoveToPositionAnimation.h"
#include "ui/animations/PulseAnimation.h"

namespace {

// The same entry of the level: the same text at the same cells.
bool SameEntry(const LevelWord& a, const LevelWord& b) {
    return a.Word == b.Word && a.CoordinatesdInGrid == b.CoordinatesdInGrid;
}

}  // namespace

const PlayContext& ShowUndiscoverLetterHintManager::Play() { return ContextFor(playContext, gameObject()); }

GridUtility* ShowUndiscoverLetterHintManager::Grid() {
    // Looked up again on each call until a grid is found, so one made after Start is still picked
    // up.
    if (!_gridUtility) _gridUtility = GridOf(Play(), gameObject());
    return _gridUtility.Get();
}

void ShowUndiscoverLetterHintManager::Start() {
    if (!_startAniamtionPosition) _startAniamtionPosition = SceneObjectNamed(gameObject(), kLightBulbIconName);
    if (!_startAniamtionPosition) engine::Log::Warning("hint: no \"LightBulbIcon\" in the scene; faces start here");
    Grid();
}

void ShowUndiscoverLetterHintManager::OnEnable() {
    _subscriptions.Add(EventManager::UserDidRequestFindUndiscoverLetter, [this] { UserDidRequestFindUndiscoverLetter(); });
    _subscriptions.Add(EventManager::UserDidFoundAWord, [this](const LevelWord& w) { UserDidFoundAWord(w); });
}

void ShowUndiscoverLetterHintManager::OnDisable() { _subscriptions.Clear(); }

void ShowUndiscoverLetterHintManager::ResetLocalData() {
    // Clearing the word also makes LetterReached ignore faces still in flight.
    _wordToShow.reset();
    wordToShowCurrentIndex_ = 0;
}

void ShowUndiscoverLetterHintManager::UserDidRequestFindUndiscoverLetter() {
    const std::optional<LevelWord> word = Play().level.GetFirstAvailableWord();
    if (!word) return;
    // Compared by text and cells, so the same text lying elsewhere starts again at its first
    // letter.
    if (_wordToShow && SameEntry(*_wordToShow, *word)) {
        ++wordToShowCurrentIndex_;
    } else {
        _wordToShow = word;
        wordToShowCurrentIndex_ = 0;
    }
    GridUtility* grid = Grid();
    if (!grid) {
        engine::Log::Error("hint: no GridUtility in the scene; \"" + word->Word + "\" shows nothing");
        return;
    }
    const GridUtility::CellList cells = grid->GetGameobjectForWord(*word);
    if (cells.empty()) return;
    // The index itself keeps growing and only the lookup wraps: for a word of 4 cells the fifth
    // request has index 4, and 4 % 4 gives the first cell again.
    const engine::Ref<engine::GameObject> cell =
        cells[static_cast<std::size_t>(wordToShowCurrentIndex_) % cells.size()];
    if (!cell) return;

    engine::GameObject* face = engine::Prefabs::Instantiate(emojiHelpAniamtionPrefab, gameObject());
    if (!face) {
        // The hint is paid: the letter is marked even without its face.
        LetterReached(cell, *word);
        return;
    }
    engine::RectTransform& t = face->transform();
    const engine::GameObject* start = _startAniamtionPosition.Get();
    t.SetPosition(start ? start->transform().position() : transform().position());
    t.SetLocalScale({1, 1, 1});
    auto* flight = face->GetComponent<MoveToPositionAnimation>();
    if (!flight) flight = &face->AddComponent<MoveToPositionAnimation>();
    // The callback holds a Ref, not a bare this, because the manager may be gone when the face
    // lands. The word is captured by copy, as _wordToShow may have changed by then.
    const engine::Ref<ShowUndiscoverLetterHintManager> self(this);
    flight->MoveToPosition(*cell, 0, kFlightSeconds, [self, cell, hinted = *word] {
        if (ShowUndiscoverLetterHintManager* manager = self.Get()) manager->LetterReached(cell, hinted);
    });
}

void ShowUndiscoverLetterHintManager::LetterReached(const engine::Ref<engine::GameObject>& cell,
                                                    const LevelWord& word) {
    engine::GameObject* target = cell.Get();
    // The pulse goes on the cell's first child, so a cell that is gone or has no children is left
    // alone.
    if (!target || target->ChildCount() == 0) return;
    if (!_wordToShow || !SameEntry(*_wordToShow, word)) return;  // found while the face flew
    engine::GameObject& letter = *target->Child(0);
    auto* pulse = letter.GetComponent<PulseAnimation>();
    // A letter hinted again after the wrap reuses its PulseAnimation instead of gaining a second
    // one.
    if (!pulse) pulse = &letter.AddComponent<PulseAnimation>();
    pulse->StartInifiniteLoop({kPulseScale, kPulseScale, kPulseScale}, kPulseSeconds);
    SoundManager::Instance().PlaySFX(SoundManager::Effect::BubbleBurst);
}

void ShowUndiscoverLetterHintManager::UserDidFoundAWord(const LevelWord& wordFound) {
    if (!_wordToShow || !SameEntry(*_wordToShow, wordFound)) return;
    // Goes through all the word's cells, since earlier requests may have left several letters
    // pulsing; cells without a pulse are passed over.
    if (GridUtility* grid = Grid())
        for (const engine::Ref<engine::GameObject>& cell : grid->GetGameobjectForWord(wordFound))
            if (engine::GameObject* object = cell.Get(); object && object->ChildCount() > 0)
                if (auto* pulse = object->Child(0)->GetComponent<PulseAnimation>()) pulse->StopAndAutodestroy(true);
    ResetLocalData();
}
