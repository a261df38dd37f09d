// The middle and bottom of "GameScene": the live word over the letter table,
// the table in its white panel (sized to the free area by GridAreaFitter) with
// the bar layer, and the word list's panel with its three rows of three.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "grid/GridCellTemplate.h"
#include "grid/GridGenerator.h"
#include "grid/GridUIConfiguration.h"
#include "grid/GridUtility.h"
#include "play/PlayContext.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneParts.h"
#include "scenes/GridAreaFitter.h"
#include "scenes/SceneLook.h"
#include "scenes/popups/PopupLook.h"
#include "ui/screen/AdjustGridLayoutCellSize.h"

namespace gamescene {
namespace {

namespace names = GameSceneNames;

// The letter sizes of LevelUIConfiguration are tuned to these (a 1000-unit table).
constexpr float kGridPadding = 16;
constexpr float kGridSpacing = 8;
// Tables of few columns would otherwise get cells as big as buttons.
constexpr float kMaxCellSize = 190;
// Concentric with the cells' corners (their radius plus the padding) and a little rounder.
constexpr float kTableRadius = 36;

constexpr engine::Vec2 kComposerSlot{600, 96};
constexpr engine::Color kComposerSlotColor{1, 1, 1, 0.55f};
constexpr engine::Color kComplimentColor{0.95f, 0.55f, 0.10f, 1};  // a warm orange over the lavender

constexpr float kRowHeight = 76;
constexpr float kRowSpacing = 10;
constexpr float kEntrySpacing = 12;
constexpr float kListPaddingX = 28;
constexpr float kListPaddingY = 24;
constexpr float kListRadius = 48;

// The live word, hung just above the table's panel so it follows the table:
// a faint slot that shows where the letters will appear, and the empty label.
void BuildComposer(engine::GameObject& panel, GameSceneObjects& objects) {
    engine::GameObject& composer = panel.AddChild(names::WordComposer);
    engine::RectTransform& t = composer.transform();
    t.SetAnchors({0, 1}, {1, 1});
    t.SetPivot({0.5f, 0});
    t.SetAnchoredPosition({0, kComposerGap});
    t.SetSizeDelta({0, kComposerHeight});
    engine::GameObject& slot = popuplook::Centred(composer, "Slot", kComposerSlot);
    popuplook::Rounded(slot, kComposerSlotColor, kComposerSlot.y * 0.5f);
    engine::GameObject& live = composer.AddChild(names::Label);
    popuplook::Fill(live);
    engine::Label& label = popuplook::Text(live, "", 64, popuplook::kAccent, engine::TextAnchor::MiddleCenter, true);
    label.SetWrap(false);
    label.SetBestFit(true, 32, 64);
    objects.wordComposer = &composer;
}

// A praise shows where the live word does: a new drag clears it before the live word appears.
void BuildCompliment(engine::GameObject& panel, GameSceneObjects& objects) {
    engine::GameObject& compliment = panel.AddChild(names::Compliment);
    engine::RectTransform& t = compliment.transform();
    t.SetAnchors({0, 1}, {1, 1});
    t.SetPivot({0.5f, 0});
    t.SetAnchoredPosition({0, kComposerGap});
    t.SetSizeDelta({0, kComposerHeight});
    engine::GameObject& text = compliment.AddChild(names::Label);
    popuplook::Fill(text);
    engine::Label& label = popuplook::Text(text, "", 68, kComplimentColor, engine::TextAnchor::MiddleCenter, true);
    label.SetWrap(false);
    label.SetBestFit(true, 36, 68);
    objects.compliment = &compliment;
}

}  // namespace

void BuildTable(engine::GameObject& safeArea, GameSceneObjects& objects, PlayContext& play) {
    // The band between the title and the word list.
    engine::GameObject& area = safeArea.AddChild(names::GridArea);
    engine::RectTransform& areaRect = area.transform();
    areaRect.SetAnchors({0, 0}, {1, 1});
    areaRect.SetOffsetMin({kSideMargin, kWordListBottom + kWordListHeight + kGridAreaGap});
    areaRect.SetOffsetMax({-kSideMargin, -kGridAreaTop});

    engine::GameObject& panel = popuplook::Centred(area, names::GridPanel, {1000, 1000});
    scenelook::StretchedShadow(panel, kTableRadius);

    engine::GameObject& grid = panel.AddChild(names::Grid);
    grid.transform().Stretch();
    // Pivot on the top edge: the banner check measures from the table's position down.
    grid.transform().SetPivot({0.5f, 1});
    popuplook::Rounded(grid, popuplook::kCard, kTableRadius);

    // Start order matters: the cells are built first, then sized, then read.
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    layout.constraint = engine::GridConstraint::FixedColumnCount;
    layout.constraintCount = 1;  // GridGenerator sets the level's columns
    layout.padding = {kGridPadding, kGridPadding, kGridPadding, kGridPadding};
    layout.spacing = {kGridSpacing, kGridSpacing};
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& generator = grid.AddComponent<GridGenerator>();
    generator._gridElement = &GridCellTemplate::Build;
    generator.level = &play.level;

    auto& fitter = panel.AddComponent<GridAreaFitter>();
    fitter.grid = &layout;
    fitter.maxCellSize = kMaxCellSize;
    fitter.topReserve = kComposerHeight + kComposerGap;

    auto& cellSize = grid.AddComponent<AdjustGridLayoutCellSize>();
    cellSize.expand = AdjustGridLayoutCellSize::Axis::X;
    cellSize.ratioMode = AdjustGridLayoutCellSize::RatioMode::Fixed;
    cellSize.cellRatio = 1;
    grid.AddComponent<GridUIConfiguration>();
    auto& queries = grid.AddComponent<GridUtility>();
    queries.level = &play.level;
    play.grid = &queries;

    BuildComposer(panel, objects);
    BuildCompliment(panel, objects);

    // The bar layer; the generator moves it under the table when it builds the cells.
    engine::GameObject& bars = safeArea.AddChild(names::LineDrawer);
    bars.transform().Stretch();
    generator.lineDrawManager = &bars;

    objects.gridPanel = &panel;
    objects.grid = &grid;
    objects.lineDrawer = &bars;
}

void BuildWordList(engine::GameObject& safeArea, GameSceneObjects& objects) {
    engine::GameObject& panel =
        scenelook::BottomBand(safeArea, names::WordListPanel, kWordListBottom, kWordListHeight, kSideMargin);
    scenelook::StretchedShadow(panel, kListRadius);

    engine::GameObject& list = panel.AddChild(names::WordList);
    list.transform().Stretch();
    popuplook::Rounded(list, popuplook::kCard, kListRadius);
    auto& rows = list.AddComponent<engine::VerticalLayoutGroup>();
    rows.padding = {kListPaddingX, kListPaddingX, kListPaddingY, kListPaddingY};
    rows.spacing = kRowSpacing;
    rows.childAlignment = engine::TextAnchor::MiddleCenter;  // two rows sit in the middle
    rows.childControlWidth = true;
    rows.childForceExpandWidth = true;
    rows.childControlHeight = false;
    rows.childForceExpandHeight = false;

    for (std::size_t i = 0; i < names::WordRows.size(); ++i) {
        engine::GameObject& row = list.AddChild(names::WordRows[i]);
        // Where the column will put it, so its cells have their width from the first frame.
        engine::RectTransform& t = row.transform();
        t.SetAnchors({0, 1}, {1, 1});
        t.SetPivot({0.5f, 1});
        t.SetAnchoredPosition({0, -(kListPaddingY + static_cast<float>(i) * (kRowHeight + kRowSpacing))});
        t.SetSizeDelta({-2 * kListPaddingX, kRowHeight});
        auto& entries = row.AddComponent<engine::GridLayoutGroup>();
        // Flexible: as many columns as fit, three at this cell width, so a row
        // of one or two is centred; the count tells the cell-size adapter.
        entries.constraint = engine::GridConstraint::Flexible;
        entries.constraintCount = 3;
        entries.spacing = {kEntrySpacing, 0};
        entries.cellSize = {0, kRowHeight};
        entries.childAlignment = engine::TextAnchor::UpperCenter;
        auto& widths = row.AddComponent<AdjustGridLayoutCellSize>();
        widths.expand = AdjustGridLayoutCellSize::Axis::X;
        widths.ratioMode = AdjustGridLayoutCellSize::RatioMode::Free;
        objects.wordRows[i] = &row;
    }
    objects.wordListPanel = &panel;
    objects.wordList = &list;
}

}  // namespace gamescene
