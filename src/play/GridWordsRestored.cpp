/*
 * Puts a level's recorded finds back on screen when the scene starts. Awake gathers the level
 * record, grid, line drawer and crosser; Start then runs RestoreGrid, which walks the finds in
 * recorded order. Each find that is not hidden is crossed off the list first and then gets a line
 * between its end cells. A missing crosser costs only the crossing off, and a missing grid or
 * drawer only the lines.
 */
#include "play/GridWordsRestored.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLookup.h"
#include "grid/GridUtility.h"
#include "grid/LevelColorPallet.h"
#include "grid/LineDrawer.h"
#include "play/PlayContextBuilder.h"
#include "play/WordCrosserManager.h"
#include "play/modes/PlayMode.h"
#include "progress/GameplayData.h"

void GridWordsRestored::Awake() {
    const PlayContext& play = ContextFor(playContext, gameObject());
    _level = &play.level;
    _gridUtility = GridOf(play, gameObject());
    _lineDrawer = BarOf(play, gameObject());
    if (!wordCrosser) wordCrosser = engine::FindInScene<WordCrosserManager>(gameObject());
}

void GridWordsRestored::Start() { RestoreGrid(); }

void GridWordsRestored::RestoreGrid() {
    const PlayContext& play = ContextFor(playContext, gameObject());
    GameplayData& level = _level ? *_level : play.level;
    // True only when a player colour is set, so the dereference below never meets an empty
    // optional.
    const bool match = play.mode->RestoresBarsInPlayerColour() && localPlayerColor;
    // A copy: crossing off raises nothing, but the record is shared.
    const std::vector<LevelWord> found = level.WordsFound;
    std::size_t n = 0;
    for (const LevelWord& word : found) {
        if (word.Availability == WordStatus::Hidden) continue;
        // The index moves on before the skips below, so a find that cannot be drawn still uses up
        // its colour, while a hidden one does not: for finds A, hidden B, C, the last takes
        // ColorsUsed[1].
        const std::size_t index = n++;
        if (WordCrosserManager* crosser = wordCrosser.Get()) crosser->UsedDidFoundAWord(word);
        GridUtility* grid = _gridUtility.Get();
        LineDrawer* drawer = _lineDrawer.Get();
        if (!grid || !drawer) continue;
        const GridUtility::CellList cells = grid->GetGameobjectForWord(word);
        if (cells.empty() || !cells.front() || !cells.back()) continue;  // logged by GridUtility
        engine::Color colour;
        if (match) {
            colour = *localPlayerColor;
        } else if (index < level.ColorsUsed.size()) {
            colour = level.ColorsUsed[index];
        } else {
            // A record with fewer colours than finds: the bar still shows.
            engine::Log::Warning("GridWordsRestored: no colour recorded for \"" + word.Word +
                                 "\", drawn in the palette's first colour");
            colour = LevelColorPallet::Load().colorsPallet.front();
        }
        drawer->DrawALineOnObjects(*cells.front().Get(), *cells.back().Get(), colour);
    }
}
