#pragma once
// Geometry of the letter grid: which direction one cell lies from another,
// which cells a straight drag covers, what it spells, and where a word lies.
// Coordinates are (row, column) pairs of whole-number floats; two are the
// same cell when their squared distance is below 1e-10.
//
// The walk: from an origin, step one cell at a time in a direction; after each
// step the walk has reached the target when the position is the target, and
// has failed when the position is off the table. The origin itself is never
// compared, so a cell is never reachable from itself. Directions are tried
// from North to NUllPosition and the first that reaches wins.
//
// The cells are collected from the scene when first needed (and again once
// the grid has been rebuilt), so this works whichever component starts first.
// The table's size is the one of `level`, which the scene template hands over.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "puzzle/Direction.h"

namespace engine {
class GameObject;
}
class CellManager;
class GameplayData;
class LevelWord;

class GridUtility : public engine::Component {
public:
    using CellList = std::vector<engine::Ref<engine::GameObject>>;

    // A read-only list of cells shared with the cache: cheap to copy, it keeps
    // its cells even after the cache moves on, and it can be iterated straight
    // from the call (`for (auto& cell : grid.GetSelectedObjects(a, b))`).
    class Selection {
    public:
        Selection() : cells_(std::make_shared<const CellList>()) {}
        explicit Selection(std::shared_ptr<const CellList> cells) : cells_(std::move(cells)) {}
        CellList::const_iterator begin() const { return cells_->begin(); }
        CellList::const_iterator end() const { return cells_->end(); }
        std::size_t size() const { return cells_->size(); }
        bool empty() const { return cells_->empty(); }
        const engine::Ref<engine::GameObject>& operator[](std::size_t i) const { return (*cells_)[i]; }
        const CellList& cells() const { return *cells_; }
        // The same list object (not merely equal contents).
        bool SameListAs(const Selection& other) const { return cells_ == other.cells_; }

    private:
        std::shared_ptr<const CellList> cells_;
    };

    // The last answer of GetSelectedObjects; no results until the first success.
    struct LocalCache {
        engine::Vec2 startPositionRequest;
        engine::Vec2 lasPositionRequest;
        std::optional<Selection> resoults;
    };

    // The level in play, handed by the scene template; without one the table
    // has no rows and no cell is within it (logged).
    const GameplayData* level = nullptr;

    // One step from the position: the table of directions, (1000, 1000) for
    // NUllPosition. A value outside the enumeration is logged ("invalid enum
    // value", argument "direction") and gives (1000, 1000), off every table.
    static engine::Vec2 GetNewPositionBasedOnDirection(engine::Vec2 currrentPosition, Direction direction);

    // 0 <= x < rows and 0 <= y < columns of the level in play.
    bool IsWithinBorde(engine::Vec2 position) const;

    // The first direction whose walk from the first cell reaches the last one;
    // NUllPosition when none does, for the same cell and for non-cells.
    Direction GetDirectionBetweenObjcets(const engine::GameObject* firstObject,
                                         const engine::GameObject* lastObject) const;

    // The two cells lie on one row, column or 45-degree diagonal (not the same cell).
    bool IsCellReachable(engine::Vec2 originCoordinate, engine::Vec2 lastPositionCoordinate) const;
    // The same over all nine directions; on success `selectedObjects` holds the
    // cells passed (origin excluded, last included) in grid order, otherwise none.
    bool IsCellReachable(engine::Vec2 originCoordinate, engine::Vec2 lastPositionCoordinate,
                         std::optional<CellList>& selectedObjects);

    // The cells of the straight run from the first cell to the last, first cell
    // first; empty when they are not on one line, are the same cell, or are
    // not cells. Asking twice for the same pair returns the same list object.
    Selection GetSelectedObjects(const engine::GameObject* firstObject, const engine::GameObject* lastObject);

    // The letters of GetSelectedObjects joined; empty for the same object twice.
    std::string GetWordFromSelecition(const engine::GameObject* firstObject, const engine::GameObject* lastObject);

    // The cells of the word, letter by letter. A coordinate without a cell is
    // logged as an error and gives an empty list, so callers see all or nothing.
    CellList GetGameobjectForWord(const LevelWord& word);

    // The whole word lies in the last column / the last row / the first row.
    // True for a word without coordinates.
    bool IsWordAtTheFarRightOfTheScreen(const LevelWord& word) const;
    bool IsWordAtTheBottomOfTheScreen(const LevelWord& word) const;
    bool IsWordAtThefirstLineOfTheScreen(const LevelWord& word) const;

    // Every cell of the scene, in scene order (collected when needed).
    const std::vector<engine::Ref<CellManager>>& GridElements();
    // Collects the cells again now and forgets the cached selection.
    void CollectGridElements();

    const LocalCache& cache() const { return _cellreachableQueryCache; }

protected:
    void Start() override;

private:
    // Walks from origin in one direction; records the positions stepped on when asked.
    bool Walk(engine::Vec2 origin, engine::Vec2 target, Direction direction,
              std::vector<engine::Vec2>* stepped = nullptr) const;
    CellManager* FirstCellAt(engine::Vec2 coordinate);
    std::int32_t Rows() const;
    std::int32_t Columns() const;

    std::vector<engine::Ref<CellManager>> _gridElements;
    LocalCache _cellreachableQueryCache;
};
