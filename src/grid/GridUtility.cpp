/*
 * Answers geometric questions about the letter table by stepping from one coordinate until the
 * target or the edge is met. Walk does the stepping for the direction, reachability and selection
 * queries, which try the directions in a fixed order and take the first that arrives. Positions
 * found this way are turned into scene objects through one shared list of cells, refilled when its
 * first entry has died. Refilling also drops the remembered selection, so the list has to be
 * brought up to date before that selection is consulted.
 */
#include "grid/GridUtility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "grid/CellManager.h"
#include "progress/GameplayData.h"
#include "puzzle/LevelWord.h"

namespace {

// Lies beyond a table with fewer than 1000 rows or columns, so a walk towards NUllPosition fails
// there on its first step. Inside the table it would stay on this spot and loop.
constexpr engine::Vec2 kFarAway{1000, 1000};

// The walk for NUllPosition can reach nothing but (1000, 1000), so between cells of the table a
// success comes from one of the eight real directions.
constexpr std::array kAllDirections = {Direction::North, Direction::NE,   Direction::East,
                                       Direction::SE,    Direction::South, Direction::SW,
                                       Direction::West,  Direction::NW,   Direction::NUllPosition};

// The limit applies to the squared distance, so it allows a gap of 1e-5, the same slack Whole
// gives a single coordinate.
bool SameCell(engine::Vec2 a, engine::Vec2 b) { return (a - b).SqrLength() < 1e-10f; }

bool Whole(float value, std::int32_t expected) { return std::fabs(value - static_cast<float>(expected)) < 1e-5f; }

// Null for a null object as well as for one without a CellManager, so callers need one check for
// both.
const CellManager* CellOf(const engine::GameObject* object) {
    return object ? object->GetComponent<CellManager>() : nullptr;
}

std::string ToText(engine::Vec2 c) {
    return "(" + std::to_string(static_cast<int>(c.x)) + ", " + std::to_string(static_cast<int>(c.y)) + ")";
}

}  // namespace

void GridUtility::Start() {
    if (!level) engine::Log::Warning("GridUtility: \"" + gameObject().Path() + "\" was given no level; its table is empty");
    CollectGridElements();
}

// x is the row and grows towards South, y is the column and grows towards East: from (2, 3), North
// gives (1, 3) and SE gives (3, 4).
engine::Vec2 GridUtility::GetNewPositionBasedOnDirection(engine::Vec2 p, Direction direction) {
    switch (direction) {
        case Direction::North: return {p.x - 1, p.y};
        case Direction::NE: return {p.x - 1, p.y + 1};
        case Direction::East: return {p.x, p.y + 1};
        case Direction::SE: return {p.x + 1, p.y + 1};
        case Direction::South: return {p.x + 1, p.y};
        case Direction::SW: return {p.x + 1, p.y - 1};
        case Direction::West: return {p.x, p.y - 1};
        case Direction::NW: return {p.x - 1, p.y - 1};
        case Direction::NUllPosition: return kFarAway;
    }
    engine::Log::Error("GetNewPositionBasedOnDirection: invalid enum value " +
                       std::to_string(static_cast<std::int32_t>(direction)) + " (argument \"direction\")");
    return kFarAway;
}

// Without a level or table both sizes are 0 and IsWithinBorde refuses every position; a walk then
// succeeds only if its first step is the target.
std::int32_t GridUtility::Rows() const { return level && level->Table ? level->Table->Rows() : 0; }
std::int32_t GridUtility::Columns() const { return level && level->Table ? level->Table->Columns() : 0; }

bool GridUtility::IsWithinBorde(engine::Vec2 position) const {
    return position.x >= 0 && position.y >= 0 && position.x < static_cast<float>(Rows()) &&
           position.y < static_cast<float>(Columns());
}

// From (1, 1) to (3, 3) the SE walk records (2, 2) and (3, 3) and succeeds. From (1, 1) to (2, 3)
// no direction lands on the target, so each walk runs off the table and fails.
bool GridUtility::Walk(engine::Vec2 origin, engine::Vec2 target, Direction direction,
                       std::vector<engine::Vec2>* stepped) const {
    // Each step moves one cell in a fixed direction, so the walk leaves the
    // table after at most max(rows, columns) steps.
    engine::Vec2 position = origin;
    while (true) {
        position = GetNewPositionBasedOnDirection(position, direction);
        if (stepped) stepped->push_back(position);
        // The target is compared before the border, so a target one step outside the table still
        // counts as reached.
        if (SameCell(position, target)) return true;
        if (!IsWithinBorde(position)) return false;
    }
}

Direction GridUtility::GetDirectionBetweenObjcets(const engine::GameObject* firstObject,
                                                  const engine::GameObject* lastObject) const {
    const CellManager* first = CellOf(firstObject);
    const CellManager* last = CellOf(lastObject);
    if (!first || !last) return Direction::NUllPosition;
    for (Direction d : kAllDirections)
        if (Walk(first->Coordinate, last->Coordinate, d)) return d;
    return Direction::NUllPosition;
}

bool GridUtility::IsCellReachable(engine::Vec2 originCoordinate, engine::Vec2 lastPositionCoordinate) const {
    return std::ranges::any_of(kAllDirections, [&](Direction d) {
        return d != Direction::NUllPosition && Walk(originCoordinate, lastPositionCoordinate, d);
    });
}

bool GridUtility::IsCellReachable(engine::Vec2 originCoordinate, engine::Vec2 lastPositionCoordinate,
                                  std::optional<CellList>& selectedObjects) {
    selectedObjects.reset();
    for (Direction d : kAllDirections) {
        // A fresh list for each direction, otherwise the steps of a failed walk would add cells
        // that are not on the line.
        std::vector<engine::Vec2> stepped;
        if (!Walk(originCoordinate, lastPositionCoordinate, d, &stepped)) continue;
        CellList cells;
        // Goes through the cells rather than the steps, so the result has scene order. Walking
        // from (0, 3) to (0, 0) steps on columns 2, 1, 0, but the cells come out as the scene
        // lists them.
        for (const auto& ref : GridElements())
            if (CellManager* cell = ref.Get())
                if (std::ranges::any_of(stepped, [&](engine::Vec2 p) { return SameCell(p, cell->Coordinate); }))
                    cells.emplace_back(&cell->gameObject());
        selectedObjects = std::move(cells);
        return true;
    }
    return false;
}

GridUtility::Selection GridUtility::GetSelectedObjects(const engine::GameObject* firstObject,
                                                      const engine::GameObject* lastObject) {
    const CellManager* first = CellOf(firstObject);
    const CellManager* last = CellOf(lastObject);
    if (!first || !last) return {};
    const engine::Vec2 origin = first->Coordinate;
    const engine::Vec2 target = last->Coordinate;

    // Must come before the cache is looked at: if the grid was rebuilt, this call empties the
    // cache, and an old answer holding destroyed cells cannot match the same coordinates.
    const std::vector<engine::Ref<CellManager>>& cells = GridElements();
    LocalCache& cache = _cellreachableQueryCache;
    if (cache.resoults && SameCell(cache.startPositionRequest, origin) && SameCell(cache.lasPositionRequest, target))
        return *cache.resoults;

    for (Direction d : kAllDirections) {
        std::vector<engine::Vec2> stepped;
        if (!Walk(origin, target, d, &stepped)) continue;

        auto answer = std::make_shared<CellList>();
        // Walk never records the origin, so the first cell is added on its own and does not appear
        // twice.
        if (CellManager* start = FirstCellAt(origin)) answer->emplace_back(&start->gameObject());
        // The rest, nearest to the origin first: along a straight run that is
        // the order from the origin outwards, ending with the target.
        const engine::Vec2 from = firstObject->transform().position().XY();
        std::vector<std::pair<float, engine::GameObject*>> passed;
        for (const auto& ref : cells)
            if (CellManager* cell = ref.Get())
                if (std::ranges::any_of(stepped, [&](engine::Vec2 p) { return SameCell(p, cell->Coordinate); }))
                    passed.emplace_back((cell->transform().position().XY() - from).Length(), &cell->gameObject());
        // Membership depends on Coordinate but order depends on transform positions, so the cells
        // must be laid out before this runs. With equal distances the stable sort leaves scene
        // order, and that order would then be cached.
        std::ranges::stable_sort(passed, {}, &std::pair<float, engine::GameObject*>::first);
        for (const auto& [distance, object] : passed) answer->emplace_back(object);

        // Only a success is stored; a query that finds no line leaves the previous answer in
        // place.
        cache = {origin, target, Selection(std::move(answer))};
        return *cache.resoults;
    }
    return {};
}

std::string GridUtility::GetWordFromSelecition(const engine::GameObject* firstObject,
                                               const engine::GameObject* lastObject) {
    if (firstObject == lastObject) return {};
    std::string word;
    // A cell destroyed since the selection was made resolves to null here and adds no letter.
    for (const auto& ref : GetSelectedObjects(firstObject, lastObject))
        if (const CellManager* cell = CellOf(ref.Get())) word += cell->Letter();
    return word;
}

GridUtility::CellList GridUtility::GetGameobjectForWord(const LevelWord& word) {
    CellList cells;
    for (engine::Vec2 coordinate : word.CoordinatesdInGrid) {
        CellManager* cell = FirstCellAt(coordinate);
        if (!cell) {
            engine::Log::Error("GetGameobjectForWord: no cell at " + ToText(coordinate) + " for the word \"" +
                               word.Word + "\"");
            return {};
        }
        cells.emplace_back(&cell->gameObject());
    }
    return cells;
}

// With 8 columns the last is 7, so a vertical word in column 7 qualifies, while a horizontal word
// of two or more letters has a letter elsewhere and does not.
bool GridUtility::IsWordAtTheFarRightOfTheScreen(const LevelWord& word) const {
    const std::int32_t last = Columns() - 1;
    return std::ranges::all_of(word.CoordinatesdInGrid, [&](engine::Vec2 c) { return Whole(c.y, last); });
}

bool GridUtility::IsWordAtTheBottomOfTheScreen(const LevelWord& word) const {
    const std::int32_t last = Rows() - 1;
    return std::ranges::all_of(word.CoordinatesdInGrid, [&](engine::Vec2 c) { return Whole(c.x, last); });
}

bool GridUtility::IsWordAtThefirstLineOfTheScreen(const LevelWord& word) const {
    return std::ranges::all_of(word.CoordinatesdInGrid, [](engine::Vec2 c) { return Whole(c.x, 0); });
}

const std::vector<engine::Ref<CellManager>>& GridUtility::GridElements() {
    // A rebuilt grid destroys all its old cells at once, so a stale first
    // entry means the whole list is stale.
    const bool stale = _gridElements.empty() || !_gridElements.front() ||
                       _gridElements.front()->gameObject().IsDestroyPending();
    // An empty list counts as stale, so until cells exist each call searches the scene again.
    if (stale) CollectGridElements();
    return _gridElements;
}

void GridUtility::CollectGridElements() {
    _gridElements.clear();
    _cellreachableQueryCache = {};
    // Objects marked for destruction can still be found in the scene. If one were taken as the
    // first entry, GridElements would judge the new list stale and collect again on each call.
    for (const auto& root : gameObject().GetScene().RootObjects())
        for (CellManager* cell : root->GetComponentsInChildren<CellManager>(true))
            if (!cell->gameObject().IsDestroyPending()) _gridElements.emplace_back(cell);
}

CellManager* GridUtility::FirstCellAt(engine::Vec2 coordinate) {
    for (const auto& ref : GridElements())
        if (CellManager* cell = ref.Get(); cell && SameCell(cell->Coordinate, coordinate)) return cell;
    return nullptr;
}
