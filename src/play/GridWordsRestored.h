#pragma once
// Redraws what a resumed level had already found: each listed word of
// GameplayData::WordsFound is crossed off and gets its bar back, in the
// colour recorded for it (the n-th listed find has the n-th ColorsUsed
// entry). In "MultiplayerScene" every restored bar takes the player's colour.
//
// Starts after the grid, the word list and the WordCrosserManager (add it
// after them).
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class GameplayData;
class GridUtility;
class LineDrawer;
class WordCrosserManager;

class GridWordsRestored : public engine::Component {
public:
    static constexpr const char* kMultiplayerScene = "MultiplayerScene";

    // The local player's bar colour in a match (set by the match scene).
    std::optional<engine::Color> localPlayerColor;

    void RestoreGrid();

protected:
    void Awake() override;  // looks up its collaborators
    void Start() override;  // RestoreGrid

private:
    GameplayData* _level = nullptr;
    engine::Ref<GridUtility> _gridUtility;
    engine::Ref<LineDrawer> _lineDrawer;
    engine::Ref<WordCrosserManager> _wordCrosser;
};
