/*
 * Settles which day is played and fills the level record for it, from the saved file if that can
 * be used and from the generator otherwise. All of it runs in Awake, and the date, progress and
 * flags are then there for other components to read.
 */
#include "play/DailyPuzzleInitializer.h"

#include "calendar/CalendarGamePlayData.h"
#include "calendar/DailyPuzzleGenerator.h"
#include "engine/base/Log.h"
#include "locale/CurrentLanguage.h"
#include "play/PlayContextBuilder.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"

void DailyPuzzleInitializer::Awake() { PrepareDailyPuzzle(); }

void DailyPuzzleInitializer::PrepareDailyPuzzle() {
    GameDataUtility::LoadGameDataFromJSON(GameData::Shared());
    const CalendarDate today = CalendarDate::Today();
    // If today is 7 March, a choice of 5 March is kept, while 9 March, an invalid date or no
    // choice at all gives 7 March.
    const std::optional<CalendarDate> chosen = CalendarGamePlayData::Shared().dateToPlay;
    // A day still to come cannot be played: today's puzzle instead.
    date_ = chosen && chosen->IsValid() && !(today < *chosen) ? *chosen : today;

    GameplayData& level = ContextFor(playContext, gameObject()).level;
    resumed_ = DailyPuzzleFile::Load(date_, level, progress_);
    prepared_ = resumed_;
    if (resumed_) return;
    progress_ = {};
    const LangCode language = CurrentLanguage::Get();
    GeneratedGrid puzzle = DailyPuzzleGenerator::Generate(date_, language);
    // Returns with prepared_ still false and without calling Init, so the level record must not be
    // taken for this day's puzzle.
    if (puzzle.words.empty()) {
        engine::Log::Error("Daily puzzle: nothing could be generated for " + date_.ToText());
        return;
    }
    // The name has to be the one DailyPuzzleFile::Load compares with, or the saved puzzle would be
    // refused when it is resumed.
    level.Init(DailyPuzzleGenerator::LevelName(date_), std::move(puzzle.table), std::move(puzzle.words),
               DailyPuzzleGenerator::Title(date_, language), 0);
    prepared_ = true;
}
