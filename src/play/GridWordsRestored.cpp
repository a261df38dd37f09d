#include "play/GridWordsRestored.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "grid/GridUtility.h"
#include "grid/LevelColorPallet.h"
#include "grid/LineDrawer.h"
#include "grid/SceneLookup.h"
#include "play/WordCrosserManager.h"
#include "progress/GameplayData.h"

void GridWordsRestored::Awake() {
    _level = &GameplayData::Shared();
    _gridUtility = FindInScene<GridUtility>(gameObject());
    _lineDrawer = FindInScene<LineDrawer>(gameObject());
    _wordCrosser = FindInScene<WordCrosserManager>(gameObject());
}

void GridWordsRestored::Start() { RestoreGrid(); }

void GridWordsRestored::RestoreGrid() {
    GameplayData& level = _level ? *_level : GameplayData::Shared();
    const bool match = gameObject().GetScene().name() == kMultiplayerScene && localPlayerColor;
    // A copy: crossing off raises nothing, but the record is shared.
    const std::vector<LevelWord> found = level.WordsFound;
    std::size_t n = 0;
    for (const LevelWord& word : found) {
        if (word.Availability == WordStatus::Hidden) continue;
        const std::size_t index = n++;
        if (WordCrosserManager* crosser = _wordCrosser.Get()) crosser->UsedDidFoundAWord(word);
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
