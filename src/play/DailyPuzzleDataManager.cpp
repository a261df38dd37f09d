/*
 * Counts the time and hints of the day's puzzle and takes it from a resumable file to a recorded
 * result. Awake copies the date, the earlier progress and the prepared flag from the initializer,
 * which must therefore have woken first. Events and Update then change the local copy, while
 * ready_ and completed_ decide what may be written.
 */
#include "play/DailyPuzzleDataManager.h"

#include "calendar/CalendarGamePlayData.h"
#include "calendar/DailyPuzzleStars.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLookup.h"
#include "engine/time/Time.h"
#include "events/EventManager.h"
#include "play/DailyPuzzleInitializer.h"
#include "play/PlayContextBuilder.h"
#include "progress/GameplayData.h"
#include "play/modes/PlayMode.h"
#include "ui/animations/ScreenTranstion.h"
#include "ui/popups/PopupManager.h"

const PlayContext& DailyPuzzleDataManager::Play() { return ContextFor(playContext, gameObject()); }

void DailyPuzzleDataManager::Awake() {
    if (!initializer) initializer = engine::FindInScene<DailyPuzzleInitializer>(gameObject());
    if (DailyPuzzleInitializer* setup = initializer.Get()) {
        // These are copies: the counting goes on in this component, and the initializer keeps the
        // values it started with.
        date_ = setup->date();
        progress_ = setup->progress();
        ready_ = setup->prepared();
    }
    words_ = Play().level.GetNumberOfNonHiddenWordToFind();
}

void DailyPuzzleDataManager::Start() {
    if (ready_) return;
    // Whatever level the record held is not this day's: nothing is saved or recorded, and play goes back.
    engine::Log::Error("Daily puzzle: no puzzle to play; back to " + Play().mode->LeaveDestination());
    ScreenTranstion::PerformTransition(Play().mode->LeaveDestination(), kLeaveSeconds);
}

void DailyPuzzleDataManager::OnEnable() {
    subscriptions_.Add(EventManager::UserDidFoundAWord, [this](const LevelWord&) {
        if (ready_ && !completed_) DailyPuzzleFile::SaveInBackground(date_, Play().level, progress_);
    });
    subscriptions_.Add(EventManager::UserDidRequestFindUndiscoverLetter, [this] {
        if (!completed_) ++progress_.hintsUsed;
    });
    subscriptions_.Add(EventManager::UsedDidCompleteLevel, [this] { UsedDidCompleteLevel(); });
}

void DailyPuzzleDataManager::OnDisable() { subscriptions_.Clear(); }

void DailyPuzzleDataManager::Update() {
    if (completed_) return;
    // An open popup stops the clock, so time spent in it does not count towards the stars.
    if (PopupManager::IsCreated() && PopupManager::Instance().IsPopupActive()) return;
    progress_.secondsPlayed += engine::Time::deltaTime();
}

void DailyPuzzleDataManager::Save() {
    if (ready_ && !completed_) DailyPuzzleFile::Save(date_, Play().level, progress_);
}

void DailyPuzzleDataManager::UsedDidCompleteLevel() {
    if (!ready_ || completed_) return;
    // From here on Save and the handler for found words write nothing, so leaving the scene or
    // pausing cannot bring back the file removed below.
    completed_ = true;
    // The seconds include earlier sittings, because a resumed puzzle starts from its saved
    // progress: 90 s saved and 45 s played now are rated as 135 s.
    starsEarned_ = DailyPuzzleStars::For(progress_.secondsPlayed, progress_.hintsUsed, words_);
    CalendarGamePlayData::Shared().RecordPlayedDay(date_, starsEarned_);
    DailyPuzzleFile::Remove(date_);
}

void DailyPuzzleDataManager::OnDestroy() { Save(); }

void DailyPuzzleDataManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void DailyPuzzleDataManager::OnApplicationFocus(bool focused) {
    if (!focused) Save();
}
