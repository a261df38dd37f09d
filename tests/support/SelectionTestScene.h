#pragma once
// The grid test scene with the selection put on it the way a game scene
// template does: InputManager and the palette on the canvas, the LineDrawer
// on the bar layer, the live label "WordComposer/Label" above the grid, plus
// real injected touches on cell centres, one frame each.
//
//   class MyTest : public testsupport::SelectionSceneTest {};
//   TEST_F(MyTest, ...) {
//       LoadSelection(testsupport::LevelWithWords({"CATS", "ODOG"}, {{"CAT", {0, 0}, {0, 2}}}));
//       Drag({{0, 0}, {0, 1}, {0, 2}});
//   }
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "events/EventManager.h"
#include "grid/CellManager.h"
#include "grid/GridUtility.h"
#include "grid/InputEventManager.h"
#include "grid/InputManager.h"
#include "grid/LineDrawer.h"
#include "grid/LineDrawerColorPalletManager.h"
#include "grid/WordComposer.h"
#include "progress/GameplayData.h"
#include "puzzle/LevelWord.h"
#include "support/GridTestScene.h"

namespace testsupport {

// A cell of the table, or kOffGrid for a point outside it.
struct At {
    int x = 0, y = 0;
    bool operator==(const At&) const = default;
};
inline constexpr At kOffGrid{-1, -1};

// A word of a test level, from its first cell to its last on one line.
struct WordPlacement {
    std::string text;
    At first, last;
    WordStatus status = WordStatus::Visibile;
};

LevelWord MakeWord(const WordPlacement& placement);

Level LevelWithWords(const std::vector<std::string>& rows, const std::vector<WordPlacement>& words);

// Square cells of exactly `cell` units for this table, side by side (no
// spacing, so a cell's width is also the step between cell centres).
GridSceneLayout CellsOf(const Level& level, float cell = 100);

// The three selection events as "first 0,0", "move 0,1", "stop 0,2".
class SelectionEvents {
public:
    SelectionEvents();
    std::vector<std::string> seen;

private:
    void Note(const char* what, engine::GameObject& cell);
    engine::Subscriptions subscriptions_;
};

class SelectionSceneTest : public GridSceneTest {
protected:
    // Loads the level with 100-unit cells; `resume` runs on the level state
    // before the selection's components start (to play a resumed level), and
    // `addMore` adds further components that start in the same frame, after these.
    void LoadSelection(const Level& level, const std::function<void(GameplayData&)>& resume = {},
                       const std::function<void()>& addMore = {});

    static void Frame(int frames = 1) { engine::Application::Instance().StepFrames(frames); }

    // The centre of the cell on screen; the bottom of the screen for kOffGrid.
    engine::Vec2 PointOf(At at) const;
    void Touch(engine::TouchPhase phase, At at);
    // Down on the first, over the others, still down.
    void Press(const std::vector<At>& path);
    void Release(At at) { Touch(engine::TouchPhase::Ended, at); }
    // A whole drag, lifted where it ends.
    void Drag(const std::vector<At>& path);

    // The bars on the table (kept or being dragged).
    std::vector<engine::GameObject*> Bars() const;

    // A grid layout of its own instead of 100-unit cells side by side.
    std::optional<GridSceneLayout> layoutOverride;
    InputManager* input = nullptr;
    LineDrawerColorPalletManager* pallet = nullptr;
    LineDrawer* drawer = nullptr;
    WordComposer* composer = nullptr;
};

// Stands in for the level controller: a release on a listed word still to be
// found is reported as found (it subscribes after the line drawer, as the
// controller does in a scene).
class FindsListedWords {
public:
    explicit FindsListedWords(GridUtility& grid);

private:
    engine::Ref<engine::GameObject> start_;
    engine::Subscription first_, stop_;
};

}  // namespace testsupport
