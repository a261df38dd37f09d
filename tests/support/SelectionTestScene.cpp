/*
 * Builds small levels from letter rows and word placements, puts the selection components on the
 * grid scene and drives them with injected touches. LoadSelection must run before any touch or bar
 * lookup, because it fills the component pointers and starts the components. Touches then come
 * back as events, which SelectionEvents records as text and FindsListedWords turns into found
 * words. The components and FindsListedWords work on the one shared GameplayData.
 */
#include "support/SelectionTestScene.h"

namespace testsupport {

LevelWord MakeWord(const WordPlacement& placement) {
    std::vector<engine::Vec2> cells;
    const int n = static_cast<int>(placement.text.size());
    // Whole-number step between letters: CAT from 0,0 to 0,2 has n = 3, so dy = 2 / 2 = 1 and dx =
    // 0. The span must divide evenly by n - 1, or the last letter misses its cell. A single letter
    // takes step 0, which avoids dividing by zero.
    const auto step = [n](int a, int b) { return n > 1 ? (b - a) / (n - 1) : 0; };
    const int dx = step(placement.first.x, placement.last.x), dy = step(placement.first.y, placement.last.y);
    for (int i = 0; i < n; ++i)
        cells.push_back({static_cast<float>(placement.first.x + dx * i), static_cast<float>(placement.first.y + dy * i)});
    return LevelWord(std::move(cells), placement.text, placement.status);
}

Level LevelWithWords(const std::vector<std::string>& rows, const std::vector<WordPlacement>& words) {
    Level level = LevelFromRows(rows);
    std::vector<LevelWord> list;
    for (const WordPlacement& w : words) list.push_back(MakeWord(w));
    level.Init(*level.Table, std::move(list), "Test");
    return level;
}

GridSceneLayout CellsOf(const Level& level, float cell) {
    GridSceneLayout layout;
    layout.spacing = 0;
    // Cells, the gaps between them and the padding on both sides: 4 columns of 100 with no spacing
    // need 400 plus twice the padding. A maximum of exactly this size leaves no slack around the
    // cells.
    const auto extent = [&](int count) { return count * cell + (count - 1) * layout.spacing + 2 * layout.padding; };
    layout.maxSize = {extent(level.Table->Columns()), extent(level.Table->Rows())};
    return layout;
}

SelectionEvents::SelectionEvents() {
    subscriptions_.Add(InputEventManager::UserDidSelectFirstCell, [this](engine::GameObject& c) { Note("first", c); });
    subscriptions_.Add(InputEventManager::UserDidMoveToANewCell, [this](engine::GameObject& c) { Note("move", c); });
    subscriptions_.Add(InputEventManager::UserDidStopDragging, [this](engine::GameObject& c) { Note("stop", c); });
    // Abandoning carries no cell, so the entry is the bare word without coordinates.
    subscriptions_.Add(InputEventManager::UserDidAbandonDragging, [this] { seen.push_back("abandon"); });
}

void SelectionEvents::Note(const char* what, engine::GameObject& cell) {
    const CellManager* m = cell.GetComponent<CellManager>();
    // An object without a CellManager is noted as "?", so a wrong target shows up in the
    // comparison instead of crashing the test.
    seen.push_back(std::string(what) + " " +
                   (m ? std::to_string(int(m->Coordinate.x)) + "," + std::to_string(int(m->Coordinate.y)) : "?"));
}

void SelectionSceneTest::LoadSelection(const Level& level, const std::function<void(GameplayData&)>& resume,
                                       const std::function<void()>& addMore) {
    Load(level, layoutOverride ? *layoutOverride : CellsOf(level));
    if (resume) resume(GameplayData::Shared());
    engine::GameObject& canvas = *scene.canvas;
    input = &canvas.AddComponent<InputManager>();
    pallet = &canvas.AddComponent<LineDrawerColorPalletManager>();
    pallet->level = &GameplayData::Shared();
    drawer = &scene.lineDrawer->AddComponent<LineDrawer>();
    drawer->level = &GameplayData::Shared();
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
    composer->level = &GameplayData::Shared();
    if (addMore) addMore();
    // One frame lets the components added above start before the test sends its first touch.
    Frame();
}

engine::Vec2 SelectionSceneTest::PointOf(At at) const {
    if (at == kOffGrid) return {540, 1880};  // far below the grid
    return scene.ScreenCenter(at.x, at.y);
}

void SelectionSceneTest::Touch(engine::TouchPhase phase, At at) {
    engine::Input::InjectTouch(phase, PointOf(at));
    Frame();
}

void SelectionSceneTest::Press(const std::vector<At>& path) {
    if (path.empty()) return;
    Touch(engine::TouchPhase::Began, path.front());
    for (std::size_t i = 1; i < path.size(); ++i) Touch(engine::TouchPhase::Moved, path[i]);
}

// The last cell gets both a move and the release: a path of three cells sends Began, Moved, Moved,
// Ended over four frames. An empty path sends nothing.
void SelectionSceneTest::Drag(const std::vector<At>& path) {
    Press(path);
    if (!path.empty()) Release(path.back());
}

std::vector<engine::GameObject*> SelectionSceneTest::Bars() const {
    std::vector<engine::GameObject*> out;
    // A bar marked for destruction can still be among the children, so it is skipped to count just
    // the bars that remain.
    for (const auto& child : scene.lineDrawer->Children())
        if (!child->IsDestroyPending()) out.push_back(child.get());
    return out;
}

// The stop handler keeps a reference to the grid, so the grid must outlive this object. The
// first-cell event stores the start that the stop event later pairs with its own cell to read the
// word.
FindsListedWords::FindsListedWords(GridUtility& grid)
    : first_(InputEventManager::UserDidSelectFirstCell, [this](engine::GameObject& c) { start_ = c; }),
      stop_(InputEventManager::UserDidStopDragging, [this, &grid](engine::GameObject& c) {
          const std::string text = grid.GetWordFromSelecition(start_.Get(), &c);
          GameplayData& level = GameplayData::Shared();
          if (!level.IsWordFound(text, WordStatus::Visibile) && !level.IsWordFound(text, WordStatus::PartiallyHidden))
              return;
          // Returns after the first entry with this text, so one release reports at most one word
          // even if the text is listed twice.
          for (const LevelWord& word : level.Words)
              if (word.Word == text) return EventManager::CallUserDidFoundWord(word);
      }) {}

}  // namespace testsupport
