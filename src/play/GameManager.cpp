/*
 * Turns a finished drag into game events: the cells pressed first and released on give a text, the
 * text is looked up in the level's words, and the outcome goes out through EventManager or as a
 * toast. Counting is separate: it happens in the handler of the found-word event, which also
 * declares completion. Awake must run first, because it sets the level pointer that classifying
 * and counting rely on.
 */
#include "play/GameManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "events/EventManager.h"
#include "grid/GridUtility.h"
#include "grid/InputEventManager.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "play/PlayContextBuilder.h"
#include "play/modes/PlayMode.h"
#include "progress/Constants.h"
#include "progress/GameplayData.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/MessageBoxPopupManager.h"
#include "ui/popups/PopupManager.h"

namespace {

// The "already found" toast: two seconds, a tenth of the screen below the top.
constexpr float kAlreadyFoundSeconds = 2;
constexpr float kAlreadyFoundFromBorder = 0.1f;

}  // namespace

// The handlers capture a bare this, so they are kept in subscriptions_ for OnDisable to drop
// together.
void GameManager::OnEnable() {
    subscriptions_.Add(InputEventManager::UserDidSelectFirstCell,
                       [this](engine::GameObject& cell) { FirstCellSelected(cell); });
    subscriptions_.Add(InputEventManager::UserDidStopDragging, [this](engine::GameObject& cell) { UserStopDragging(cell); });
    subscriptions_.Add(EventManager::UserDidFoundAWord, [this](const LevelWord& word) { UserDidFoundAWord(word); });
    subscriptions_.Add(EventManager::LevelCompleteAnimationCompleted, [this] { FinalAnimationCompleted(); });
    subscriptions_.Add(EventManager::UserDidFinishTimeOnArcadeMode,
                       [this] { EventManagerOnUserDidFinishTimeOnArcadeMode(); });
}

void GameManager::Awake() { _level = &Play().level; }

const PlayContext& GameManager::Play() { return ContextFor(playContext, gameObject()); }

void GameManager::Start() {
    _gridUtility = GridOf(Play(), gameObject());
    if (!_gridUtility) engine::Log::Error("GameManager: the scene has no GridUtility; selections find nothing");
    // A resumed level counts the listed words found before.
    _numbersOfWordsFound = static_cast<std::int32_t>(std::ranges::count_if(
        _level->WordsFound, [](const LevelWord& word) { return word.Availability != WordStatus::Hidden; }));
}

void GameManager::OnDisable() { subscriptions_.Clear(); }

// Asks again only while the pointer is null, so a grid that appears after Start still serves the
// next release.
GridUtility* GameManager::Grid() {
    if (!_gridUtility) _gridUtility = GridOf(Play(), gameObject());
    return _gridUtility;
}

void GameManager::FirstCellSelected(engine::GameObject& cell) { _firstSelectedObject = &cell; }

void GameManager::UserStopDragging(engine::GameObject& cell) {
    engine::GameObject* first = _firstSelectedObject.Get();
    GridUtility* grid = Grid();
    // The first cell is a weak handle: it reads null when no press came before or the cell is
    // gone, and the release is then dropped without an event.
    if (!first || !grid) return;
    const std::string text = grid->GetWordFromSelecition(first, &cell);
    if (text.empty()) return;

    const auto& words = _level->Words;
    const auto entry = std::ranges::find(words, text, &LevelWord::Word);
    if (entry == words.end()) return;
    // Copied: the handlers below change the level's lists.
    const LevelWord word = *entry;

    // A true IsWordFound is taken here as "still to find with this status": true announces a new
    // find, while false for a hidden word shows the toast. Both listed statuses are tried, because
    // the text alone does not tell which one applies.
    if (_level->IsWordFound(text, WordStatus::Visibile) || _level->IsWordFound(text, WordStatus::PartiallyHidden)) {
        EventManager::CallUserDidFoundWord(word);
    } else if (word.Availability == WordStatus::Hidden) {
        if (_level->IsWordFound(text, WordStatus::Hidden)) {
            engine::Log::Info("Call hidden word found");
            EventManager::CallUserDidFoundAHiddenWord(word);
        } else {
            MessageBoxPopupManager::ShopPopup(
                LocalisationManager::GetLocalisedText(LocalisationKeys::Gameplay::MESSAGE_POP_WORD_ALREDY_FOUND),
                kAlreadyFoundSeconds, true, kAlreadyFoundFromBorder, nullptr);
        }
    }
    // A listed word found before is ignored.
}

void GameManager::UserDidFoundAWord(const LevelWord&) { UpdateWOrdCount(); }

void GameManager::UpdateWOrdCount() {
    ++_numbersOfWordsFound;
    // Hidden words are left out of both numbers. Equality raises the event on the find that
    // reaches the total and not on a later one: with 5 listed words and 3 restored by Start, the
    // next two finds give 4 and 5, and the second completes the level.
    if (_numbersOfWordsFound == _level->GetNumberOfNonHiddenWordToFind()) EventManager::CallUsedDidCompleteLevel();
}

void GameManager::FinalAnimationCompleted() { Play().mode->AfterCompletionAnimation(); }

void GameManager::EventManagerOnUserDidFinishTimeOnArcadeMode() {
    // The flag is false until the run's first time-out, which sets it and returns before the
    // game-over event so that the run can go on. The next time-out finds it true, ends the run and
    // clears it for the following one.
    if (!PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::IS_FIRST_TIME_ARCADE_MODE)) {
        PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::IS_FIRST_TIME_ARCADE_MODE, true);
        PopupManager::Instance().OpenPopup(
            GamePopups::POPUP_ARCADE_MODE_GAME_OVER,
            {.animation = Animation::RigtoToLefet, .duration = Constants::WIN_POPUP_SLIDE_ANIMATION_DURATION});
        return;
    }
    EventManager::CallUserDidGameOverOnOrcadeMode();
    PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::IS_FIRST_TIME_ARCADE_MODE, false);
    PlayMode::OpenWinPopup();
}

void GameManager::Describe(nlohmann::json& out) const {
    out["wordsFound"] = _numbersOfWordsFound;
    // Before Awake there is no level, so the total is left out.
    if (_level) out["wordsToFind"] = _level->GetNumberOfNonHiddenWordToFind();
}
