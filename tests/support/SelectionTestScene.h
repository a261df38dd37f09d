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

inline LevelWord MakeWord(const WordPlacement& placement) {
    std::vector<engine::Vec2> cells;
    const int n = static_cast<int>(placement.text.size());
    const auto step = [n](int a, int b) { return n > 1 ? (b - a) / (n - 1) : 0; };
    const int dx = step(placement.first.x, placement.last.x), dy = step(placement.first.y, placement.last.y);
    for (int i = 0; i < n; ++i)
        cells.push_back({static_cast<float>(placement.first.x + dx * i), static_cast<float>(placement.first.y + dy * i)});
    return LevelWord(std::move(cells), placement.text, placement.status);
}

inline Level LevelWithWords(const std::vector<std::string>& rows, const std::vector<WordPlacement>& words) {
    Level level = LevelFromRows(rows);
    std::vector<LevelWord> list;
    for (const WordPlacement& w : words) list.push_back(MakeWord(w));
    level.Init(*level.Table, std::move(list), "Test");
    return level;
}

// Square cells of exactly `cell` units for this table, side by side (no
// spacing, so a cell's width is also the step between cell centres).
inline GridSceneLayout CellsOf(const Level& level, float cell = 100) {
    GridSceneLayout layout;
    layout.spacing = 0;
    const auto extent = [&](int count) { return count * cell + (count - 1) * layout.spacing + 2 * layout.padding; };
    layout.maxSize = {extent(level.Table->Columns()), extent(level.Table->Rows())};
    return layout;
}

// The three selection events as "first 0,0", "move 0,1", "stop 0,2".
class SelectionEvents {
public:
    SelectionEvents() {
        subscriptions_.Add(InputEventManager::UserDidSelectFirstCell, [this](engine::GameObject& c) { Note("first", c); });
        subscriptions_.Add(InputEventManager::UserDidMoveToANewCell, [this](engine::GameObject& c) { Note("move", c); });
        subscriptions_.Add(InputEventManager::UserDidStopDragging, [this](engine::GameObject& c) { Note("stop", c); });
    }
    std::vector<std::string> seen;

private:
    void Note(const char* what, engine::GameObject& cell) {
        const CellManager* m = cell.GetComponent<CellManager>();
        seen.push_back(std::string(what) + " " +
                       (m ? std::to_string(int(m->Coordinate.x)) + "," + std::to_string(int(m->Coordinate.y)) : "?"));
    }
    engine::Subscriptions subscriptions_;
};

class SelectionSceneTest : public GridSceneTest {
protected:
    // Loads the level with 100-unit cells; `resume` runs on the level state
    // before the selection's components start (to play a resumed level), and
    // `addMore` adds further components that start in the same frame, after these.
    void LoadSelection(const Level& level, const std::function<void(GameplayData&)>& resume = {},
                       const std::function<void()>& addMore = {}) {
        Load(level, layoutOverride ? *layoutOverride : CellsOf(level));
        if (resume) resume(GameplayData::Shared());
        engine::GameObject& canvas = *scene.canvas;
        input = &canvas.AddComponent<InputManager>();
        pallet = &canvas.AddComponent<LineDrawerColorPalletManager>();
        drawer = &scene.lineDrawer->AddComponent<LineDrawer>();
        engine::GameObject& composerObject = canvas.AddChild("WordComposer");
        composerObject.transform().SetAnchors({0.5f, 1}, {0.5f, 1});
        composerObject.transform().SetAnchoredPosition({0, -300});
        composerObject.transform().SetSizeDelta({900, 120});
        engine::GameObject& labelObject = composerObject.AddChild("Label");
        labelObject.transform().Stretch();
        engine::Label& text = labelObject.AddComponent<engine::Label>();
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.SetRaycastTarget(false);
        composer = &composerObject.AddComponent<WordComposer>();
        if (addMore) addMore();
        Frame();
    }

    static void Frame(int frames = 1) { engine::Application::Instance().StepFrames(frames); }

    engine::Vec2 PointOf(At at) const {
        if (at == kOffGrid) return {540, 1880};  // the bottom of the screen, far below the grid
        return scene.ScreenCenter(at.x, at.y);
    }
    void Touch(engine::TouchPhase phase, At at) {
        engine::Input::InjectTouch(phase, PointOf(at));
        Frame();
    }
    // Down on the first, over the others, still down.
    void Press(const std::vector<At>& path) {
        if (path.empty()) return;
        Touch(engine::TouchPhase::Began, path.front());
        for (std::size_t i = 1; i < path.size(); ++i) Touch(engine::TouchPhase::Moved, path[i]);
    }
    void Release(At at) { Touch(engine::TouchPhase::Ended, at); }
    // A whole drag, lifted where it ends.
    void Drag(const std::vector<At>& path) {
        Press(path);
        if (!path.empty()) Release(path.back());
    }

    // The bars on the table (kept or being dragged).
    std::vector<engine::GameObject*> Bars() const {
        std::vector<engine::GameObject*> out;
        for (const auto& child : scene.lineDrawer->Children())
            if (!child->IsDestroyPending()) out.push_back(child.get());
        return out;
    }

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
    explicit FindsListedWords(GridUtility& grid)
        : first_(InputEventManager::UserDidSelectFirstCell, [this](engine::GameObject& c) { start_ = c; }),
          stop_(InputEventManager::UserDidStopDragging, [this, &grid](engine::GameObject& c) {
              const std::string text = grid.GetWordFromSelecition(start_.Get(), &c);
              GameplayData& level = GameplayData::Shared();
              if (!level.IsWordFound(text, WordStatus::Visibile) && !level.IsWordFound(text, WordStatus::PartiallyHidden))
                  return;
              for (const LevelWord& word : level.Words)
                  if (word.Word == text) return EventManager::CallUserDidFoundWord(word);
          }) {}

private:
    engine::Ref<engine::GameObject> start_;
    engine::Subscription first_, stop_;
};

}  // namespace testsupport
