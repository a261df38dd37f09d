#pragma once
// Redraws what a resumed level had already found: each listed word of
// GameplayData::WordsFound is crossed off and gets its bar back, in the
// colour recorded for it (the n-th listed find has the n-th ColorsUsed
// entry). Where the scene's play mode says so (a match) every restored bar
// takes the local player's colour.
//
// Starts after the grid, the word list and the WordCrosserManager (add it
// after them).
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class GameplayData;
class GridUtility;
class LineDrawer;
class WordCrosserManager;
struct PlayContext;

class GridWordsRestored : public engine::Component {
public:
    // The scene whose mode redraws the bars in the player's colour.
    static constexpr const char* kMultiplayerScene = "MultiplayerScene";

    // The level, mode, grid and bar, handed by the scene template (the
    // scene's own when none was handed).
    std::shared_ptr<const PlayContext> playContext;
    // The scene's crosser; found in the scene when left unset.
    engine::Ref<WordCrosserManager> wordCrosser;

    // The local player's bar colour in a match (set by the match scene).
    std::optional<engine::Color> localPlayerColor;

    void RestoreGrid();

protected:
    void Awake() override;  // takes its collaborators
    void Start() override;  // RestoreGrid

private:
    GameplayData* _level = nullptr;
    engine::Ref<GridUtility> _gridUtility;
    engine::Ref<LineDrawer> _lineDrawer;
};
