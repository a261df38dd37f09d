// "GameScene" laid out headless with shipped levels: the table fits the screen
// and its safe area, the header, table and word list never overlap, every
// cell takes a tap at its centre, and a half-size screen shows the same
// layout at half scale. With LETTERLOOM_DOCS_DIR set, the pictures of a 6 x 6
// and a 10 x 11 level are written there (game-scene-6x6.png, game-scene-10x11.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/storage/Preferences.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/UiSystem.h"
#include "grid/CellManager.h"
#include "grid/GridGenerator.h"
#include "grid/GridUIConfiguration.h"
#include "grid/GridUtility.h"
#include "progress/Constants.h"
#include "progress/GameplayData.h"
#include "puzzle/Level.h"
#include "puzzle/LevelWord.h"
#include "scenes/GameScene.h"
#include "scenes/GridAreaFitter.h"
#include "scenes/Scenes.h"
#include "support/WheelOffer.h"
#include "support/GridTestScene.h"
#include "support/LogCapture.h"
#include "ui/animations/TweenInitializer.h"
#include "ui/screen/AdjustGridLayoutCellSize.h"
#include "ui/screen/BottomSpaceCalulcator.h"
#include "ui/screen/CanvasHelper.h"

namespace engine {
// Failure messages show rectangles as [x, y, width x height].
std::ostream& operator<<(std::ostream& out, const PixelRect& r) {
    // Defined in engine's own namespace so that argument-dependent lookup finds it both from
    // gtest's printers and from the << chains in this file's messages.
    return out << "[" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "]";
}
}  // namespace engine

namespace {

using engine::PixelRect;
using engine::SafeAreaInsets;
using engine::Vec2;
namespace names = GameSceneNames;

// The first number in both names counts rows, the second columns: this level gives 36 cells, the
// next one 110, with 11 across.
constexpr const char* kSixBySix = "Levels/Production/EN/Level_1";
constexpr const char* kTenByEleven = "Levels/Production/EN/Level_100";

// Strict comparisons, so parts that merely share an edge are apart: [0, 0, 10 x 10] and [10, 0, 10
// x 10] fail at 10 < 10 and do not overlap.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// Each edge may stick out by the slack, half a pixel by default, which absorbs rounding in the
// layout: a left edge at -0.4 is still inside a screen starting at 0, one at -0.6 is not.
bool Inside(const PixelRect& inner, const PixelRect& outer, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// The safe area in screen pixels from the top-left, y down.
PixelRect SafeAreaOnScreen() {
    // The engine's area is measured from the bottom, so its y is flipped here. On a 1920 high
    // screen with 120 cut off the top and 60 off the bottom, the area has y 60 and height 1740,
    // and 1920 - 60 - 1740 = 120 is its top edge.
    const engine::Rect area = engine::Display::safeArea();
    return {area.x, static_cast<float>(engine::Display::height()) - area.y - area.height, area.width, area.height};
}

std::string Upper(std::string text) {
    // The lambda takes an unsigned char because std::toupper is undefined for negative values,
    // which a plain char holds for bytes above 127 where char is signed.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Base of the scene tests here. A test picks a screen with Screen(), loads a level with
// LoadLevel(), may fill the texts with FillDisplays(), and then measures through Object(), Rect()
// and Cells(). The order matters: the screen reset must not follow the load, and FillDisplays()
// reads the level that LoadLevel() stored. Screen, scene registry and prefabs are shared by the
// whole process, hence the clearing on both sides of a test.
class GameSceneTest : public ::testing::Test {
protected:
    // Tests that never call Screen() themselves run on this portrait size at the default density.
    void SetUp() override { Screen(1080, 1920); }
    void TearDown() override {
        // The screen and the last size CanvasHelper saw outlive the fixture, so both are reset for
        // whichever test runs next in this process.
        testsupport::ResetHeadlessScreen();
        CanvasHelper::ForgetLastSeenScreen();
        // RegisterGameScenes() fills the prefab registry. Emptying it keeps the registry test from
        // passing on templates that an earlier test registered.
        engine::Prefabs::Clear();
    }

    // A clean engine on a screen of this size, density and notch.
    void Screen(int width, int height, float dpi = engine::Display::kDefaultDpi,
                std::optional<SafeAreaInsets> insets = std::nullopt) {
        // The reset comes before the size and insets, so that the values set below are the ones
        // left standing when a scene loads.
        testsupport::ResetHeadlessScreen();
        CanvasHelper::ForgetLastSeenScreen();
        engine::Display::SetSize(width, height, dpi);
        // No value leaves the insets as the reset left them. An explicit {} still counts as a
        // value and sets all four to zero, which is what the screen cases without a notch pass.
        if (insets) engine::Display::SetSafeAreaInsets(*insets);
    }

    // Puts the level in play and loads the screen's layout alone (the level's
    // own components would choose the player's level and pop everything in);
    // the first frame builds the cells, the second lays out what followed.
    void LoadLevel(const char* resource) {
        // Kept in the fixture because FillDisplays() later takes the title and the words from it.
        level = testsupport::LevelFromResource(resource);
        // Guards the dereference in the next statement. ASSERT macros return from the function
        // they stand in, so a helper using them has to return void.
        ASSERT_TRUE(level.Table);
        // This must precede the load: the scene builder receives only the scene, so the level
        // reaches the layout through the shared GameplayData.
        GameplayData::Shared().Init(resource, *level.Table, level.Words, level.levelArgument, 0);
        RegisterGameScenes();
        // A test may call LoadLevel() more than once, so this name is registered again each time
        // and the registry has to accept that.
        engine::SceneManager::Instance().Register("GameSceneLayout",
                                                  [](engine::Scene& scene) { BuildGameSceneLayout(scene); });
        ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow("GameSceneLayout"));
        engine::Application::Instance().StepFrames(2);
    }

    // Returns a reference so that callers can chain calls. A wrong path is reported with
    // ADD_FAILURE, since ASSERT cannot be used in a function that returns a value, and the first
    // root object stands in to keep the reference valid. The scene therefore needs at least one
    // root object.
    engine::GameObject& Object(const std::string& path) const {
        engine::GameObject* found = engine::SceneManager::Instance().ActiveScene()->FindByPath(path);
        if (!found) {
            ADD_FAILURE() << "no object " << path;
            return *engine::SceneManager::Instance().ActiveScene()->RootObjects().front();
        }
        return *found;
    }
    static std::string InSafeArea(const std::string& rest) { return std::string("Canvas/SafeArea/") + rest; }
    // In screen pixels from the top-left with y down, the same space as SafeAreaOnScreen(), so the
    // two can be compared directly.
    PixelRect Rect(const std::string& path) const { return engine::ui::ScreenRect(Object(path)); }

    engine::GameObject& Grid() const { return Object(InSafeArea("GridArea/GridPanel/Grid")); }
    // Looked up anew on each call, because loading a scene or showing another level replaces the
    // cells. Do not keep the returned pointers across either.
    std::vector<CellManager*> Cells() const { return Grid().GetComponentsInChildren<CellManager>(); }

    // What the word list and the labels will show, with plain labels standing
    // in for the word entries: three to a row, the third row dropped for six
    // words or fewer.
    void FillDisplays(const std::string& levelNumber, const std::string& stars) {
        // The title is put in capitals here because nothing else in this bare layout fills the
        // label; its width matters for the overlap checks.
        Object(InSafeArea("Title")).GetComponent<engine::Label>()->SetText(Upper(level.levelArgument));
        Object(InSafeArea("TopBar/LevelNumber/Label")).GetComponent<engine::Label>()->SetText(levelNumber);
        Object(InSafeArea("TopBar/StarCounter/Label")).GetComponent<engine::Label>()->SetText(stars);
        std::vector<std::string> listed;
        for (const LevelWord& word : level.Words)
            if (word.Availability != WordStatus::Hidden) listed.push_back(word.Word);
        // Removed at once rather than at the end of a frame, so the single frame stepped below
        // already lays the list out without it. The loop cannot ask for the missing row: with six
        // words the last index is 5, and 5 / 3 is row 1.
        if (listed.size() <= 6) engine::DestroyImmediate(&Object(InSafeArea("WordListPanel/WordList/Row3")));
        // The limit of 9 keeps i / 3 within the three rows; a tenth listed word would index past
        // them and is left out.
        for (std::size_t i = 0; i < listed.size() && i < 9; ++i) {
            // Integer division fills row by row: words 0 to 2 go to the first row, 3 to 5 to the
            // second, 6 to 8 to the third.
            engine::GameObject& row = Object(InSafeArea("WordListPanel/WordList/") + names::WordRows[i / 3]);
            engine::GameObject& entry = row.AddChild("Word");
            engine::Label& label = entry.AddComponent<engine::Label>();
            label.SetText(listed[i]);
            label.SetFontSize(44);
            label.SetBold(true);
            label.SetColor({0.17f, 0.16f, 0.29f, 1});
            label.SetAlignment(engine::TextAnchor::MiddleCenter);
            label.SetWrap(false);
            // Long words may shrink from 44 down to 28 to stay on one line, since wrapping is off.
            label.SetBestFit(true, 28, 44);
        }
        // The new entries get their places only when a frame runs, so measuring before this would
        // see the old list.
        engine::Application::Instance().StepFrames(1);
    }

    Level level;
};

// --- the contract with the components attached by name ---

struct NamedPart {
    const char* path;  // under Canvas/SafeArea unless it starts with "/"
    // A plain function pointer, so the checks below can only be lambdas without captures.
    bool (*has)(const engine::GameObject&);
};

// The components find these objects by path at run time, so a renamed or moved object compiles and
// fails only when the game runs. Each entry pairs a path with the components its users expect
// there; renaming a part in the layout means changing both its users and this table.
TEST_F(GameSceneTest, EveryNamedPartIsWhereTheLevelComponentsLookForIt) {
    LoadLevel(kSixBySix);
    const auto label = [](const engine::GameObject& o) { return o.GetComponent<engine::Label>() != nullptr; };
    const std::vector<NamedPart> parts = {
        {"/Canvas", [](const engine::GameObject& o) {
             return o.GetComponent<engine::Canvas>() && o.GetComponent<engine::CanvasScaler>() &&
                    o.GetComponent<CanvasHelper>();
         }},
        {"/Canvas/Background", [](const engine::GameObject& o) { return o.GetComponent<engine::RawImage>() != nullptr; }},
        {"TopBar/BackButton", [](const engine::GameObject& o) { return o.GetComponent<engine::Button>() != nullptr; }},
        {"TopBar/LevelNumber/Label", label},
        {"TopBar/StarCounter/Label", label},
        {"TopBar/StarCounter/Icon", [](const engine::GameObject& o) { return o.GetComponent<engine::Image>() != nullptr; }},
        {"Title", label},
        {"HelpBar/HelpButton", [](const engine::GameObject& o) {
             // FindChild takes a path as well as a name: Price/Label is a grandchild of the
             // button.
             return o.GetComponent<engine::Button>() && o.FindChild("LightBulbIcon") && o.FindChild("Price/Label") &&
                    o.FindChild("HintCount");
         }},
        {"HelpBar/HiddenWordsButton", [](const engine::GameObject& o) {
             const engine::GameObject* meter = o.FindChild("HiddenWordIcon/Meter");
             // Finding the image is not enough: the meter shows progress by its fill, so the type
             // must be Filled.
             return o.GetComponent<engine::Button>() && meter && meter->GetComponent<engine::Image>() &&
                    meter->GetComponent<engine::Image>()->type() == engine::ImageType::Filled && o.FindChild("Label");
         }},
        {"GridArea/GridPanel/Compliment/Label", label},
        {"GridArea/GridPanel/WordComposer/Label", label},
        {"GridArea/GridPanel/Grid", [](const engine::GameObject& o) {
             return o.GetComponent<engine::GridLayoutGroup>() && o.GetComponent<GridGenerator>() &&
                    o.GetComponent<AdjustGridLayoutCellSize>() && o.GetComponent<GridUIConfiguration>() &&
                    o.GetComponent<GridUtility>();
         }},
        // Moved under the table when the cells were built.
        {"GridArea/GridPanel/Grid/LineDrawer", [](const engine::GameObject&) { return true; }},
        {"WordListPanel/WordList/Row1", [](const engine::GameObject& o) { return o.GetComponent<engine::GridLayoutGroup>() != nullptr; }},
        {"WordListPanel/WordList/Row2", [](const engine::GameObject& o) { return o.GetComponent<engine::GridLayoutGroup>() != nullptr; }},
        {"WordListPanel/WordList/Row3", [](const engine::GameObject& o) { return o.GetComponent<engine::GridLayoutGroup>() != nullptr; }},
        {"Effects", [](const engine::GameObject& o) { return o.Parent()->Children().back().get() == &o; }},
        {"/Managers", [](const engine::GameObject& o) {
             return o.GetComponent<TweenInitializer>() && o.GetComponent<BottomSpaceCalulcator>();
         }},
    };
    for (const NamedPart& part : parts) {
        SCOPED_TRACE(part.path);
        // A leading slash marks a path from the scene's root and is cut off: "/Canvas/Background"
        // becomes "Canvas/Background", while "Title" becomes "Canvas/SafeArea/Title".
        const std::string path = part.path[0] == '/' ? std::string(part.path + 1) : InSafeArea(part.path);
        EXPECT_TRUE(part.has(Object(path)));
    }
    // Nothing to read yet: the labels are filled by their components.
    EXPECT_EQ(Object(InSafeArea("GridArea/GridPanel/WordComposer/Label")).GetComponent<engine::Label>()->text(), "");
    // The level's caption is the localised word.
    EXPECT_EQ(Object(InSafeArea("TopBar/LevelNumber/Caption")).GetComponent<engine::Label>()->text(), "Level");
    // A display's component that looks for the first label in its object finds the number.
    EXPECT_EQ(Object(InSafeArea("TopBar/LevelNumber")).GetComponentInChildren<engine::Label>(),
              Object(InSafeArea("TopBar/LevelNumber/Label")).GetComponent<engine::Label>());
    EXPECT_EQ(Object(InSafeArea("TopBar/StarCounter")).GetComponentInChildren<engine::Label>(),
              Object(InSafeArea("TopBar/StarCounter/Label")).GetComponent<engine::Label>());
    // The banner check measures from the table.
    EXPECT_EQ(Object("Managers").GetComponent<BottomSpaceCalulcator>()->LetterTable(), &Grid().transform());
}

TEST_F(GameSceneTest, TheCellsAreBuiltBeforeAnythingElseStarts) {
    // A component attached after the layout (as the level's components are)
    // starts once the cells exist and are laid out at their final size.
    struct Probe : engine::Component {
        // Starts at -1 so that a Start() that never ran can be told from one that ran and found 0
        // cells.
        int cellsAtStart = -1;
        Vec2 cellSizeAtStart;
        void Start() override {
            // Looks the table up by its full path, as a component would that has no reference to
            // it. front() below relies on at least one cell existing by now, which is the very
            // order under test.
            engine::GameObject* grid = engine::GameObject::Find("Canvas/SafeArea/GridArea/GridPanel/Grid");
            cellsAtStart = static_cast<int>(grid->GetComponentsInChildren<CellManager>().size());
            cellSizeAtStart = grid->GetComponentsInChildren<CellManager>().front()->transform().rect().Size();
        }
    };
    level = testsupport::LevelFromResource(kTenByEleven);
    GameplayData::Shared().Init("probe", *level.Table, level.Words, level.levelArgument, 0);
    Probe* probe = nullptr;
    // The reference capture carries the component out of the builder, which runs during the load
    // below.
    engine::SceneManager::Instance().Register("ProbeScene", [&probe](engine::Scene& scene) {
        GameSceneObjects objects = BuildGameSceneLayout(scene);
        // Added after the whole layout exists, so its Start() takes the same turn as that of the
        // level's components.
        probe = &objects.managers->AddComponent<Probe>();
    });
    engine::SceneManager::Instance().LoadSceneNow("ProbeScene");
    // One frame only: the probe records what its Start() saw in that frame, and the table must
    // already be complete there.
    engine::Application::Instance().StepFrames(1);
    ASSERT_NE(probe, nullptr);
    // 10 rows of 11. Fewer would mean that the probe started while the table was still being
    // built.
    EXPECT_EQ(probe->cellsAtStart, 110);
    // The size the fitter settled on. If the probe had started before the fitting, its recorded
    // size would differ from this one.
    const float cell = Grid().GetComponent<engine::GridLayoutGroup>()->cellSize.x;
    EXPECT_GT(cell, 70);
    EXPECT_NEAR(probe->cellSizeAtStart.x, cell, 0.01f);
    EXPECT_NEAR(probe->cellSizeAtStart.y, cell, 0.01f);
}

// --- fitting the screen ---

struct ScreenCase {
    // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* name;
    int width, height;
    float dpi;
    SafeAreaInsets insets;
    const char* level;
    // What the level resource is known to contain; their product is the number of cells the test
    // demands, so they must change together with the level.
    int rows, columns;
};
// gtest finds this by argument-dependent lookup and prints the case's name; without it a failure
// would show the struct as raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class GameSceneScreens : public GameSceneTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(GameSceneScreens, TableFitsTheSafeAreaAndNothingOverlaps) {
    const ScreenCase& c = GetParam();
    // Replaces the screen from SetUp() and has to come before the load, so that the first layout
    // is already made for this size and notch.
    Screen(c.width, c.height, c.dpi, c.insets);
    LoadLevel(c.level);
    FillDisplays("100", "12");

    const PixelRect screen{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
    const PixelRect safe = SafeAreaOnScreen();
    const PixelRect grid = Rect(InSafeArea("GridArea/GridPanel/Grid"));
    EXPECT_TRUE(Inside(grid, screen)) << grid;
    EXPECT_TRUE(Inside(grid, safe)) << grid << " outside " << safe;

    // The parts of the screen, pairwise apart and all inside the safe area.
    const std::vector<std::string> parts = {"TopBar/BackButton", "TopBar/LevelNumber", "TopBar/StarCounter", "Title",
                                            "HelpBar/HiddenWordsButton", "HelpBar/HelpButton",
                                            "GridArea/GridPanel/WordComposer", "GridArea/GridPanel/Grid", "WordListPanel"};
    // Runs parallel to parts: rects[i] belongs to parts[i], which the messages below rely on.
    std::vector<PixelRect> rects;
    for (const std::string& part : parts) {
        rects.push_back(Rect(InSafeArea(part)));
        EXPECT_TRUE(Inside(rects.back(), safe)) << part << " " << rects.back();
    }
    // j starts after i, so each pair is compared once and no part with itself: 9 parts make 36
    // pairs.
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(Overlap(rects[i], rects[j])) << parts[i] << " " << rects[i] << " and " << parts[j] << " "
                                                      << rects[j];
    // Top to bottom: header, live word, table, word list.
    EXPECT_LT(Rect(InSafeArea("Title")).y, Rect(InSafeArea("GridArea/GridPanel/WordComposer")).y);
    // Touching is allowed here, as it is in Overlap(); only running into the table fails.
    EXPECT_LE(Rect(InSafeArea("GridArea/GridPanel/WordComposer")).y + Rect(InSafeArea("GridArea/GridPanel/WordComposer")).height, grid.y);
    EXPECT_LE(grid.y + grid.height, Rect(InSafeArea("WordListPanel")).y);

    // Square cells, one per letter, each taking a tap at its centre.
    const std::vector<CellManager*> cells = Cells();
    // An ASSERT because the readability checks further down take cells.front(), which needs a cell
    // to exist.
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(c.rows * c.columns));
    for (CellManager* cell : cells) {
        const PixelRect r = engine::ui::ScreenRect(cell->gameObject());
        SCOPED_TRACE(cell->gameObject().Name());
        EXPECT_NEAR(r.width, r.height, 0.05f);
        EXPECT_TRUE(Inside(r, grid));
        const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
        // The first hit is the graphic that would take the touch. An invisible graphic laid over
        // the table that still accepts touches would come first and fail the check below.
        const std::vector<engine::Graphic*> hits = engine::ui::Raycast(centre);
        ASSERT_FALSE(hits.empty());
        // The graphic hit may be the letter or another child of the cell, so the owner is looked
        // up through its parents.
        EXPECT_EQ(hits.front()->gameObject().GetComponentInParent<CellManager>(), cell);
    }
    // The title's two buttons take a tap at their centres.
    for (const char* button : {"HelpBar/HiddenWordsButton", "HelpBar/HelpButton"}) {
        SCOPED_TRACE(button);
        const PixelRect r = Rect(InSafeArea(button));
        const std::vector<engine::Graphic*> hits = engine::ui::Raycast({r.x + r.width / 2, r.y + r.height / 2});
        ASSERT_FALSE(hits.empty());
        // An icon or label on the button may be what is hit; what counts is that its nearest
        // button is the one aimed at.
        EXPECT_EQ(hits.front()->gameObject().GetComponentInParent<engine::Button>(),
                  Object(InSafeArea(button)).GetComponent<engine::Button>());
    }
    // Readable: on a phone the table spans most of the width; the letters sit well inside their cells.
    // (On a screen on its side the width is the column's.)
    const PixelRect column = Rect("Canvas/SafeArea");
    // Screen pixels, to be compared with the column's width, which is in pixels too.
    const float cellOnScreen = engine::ui::ScreenRect(cells.front()->gameObject()).width;
    // Relies on the letter being the cell's first child.
    const auto* letter = cells.front()->gameObject().Child(0)->GetComponent<engine::Label>();
    // Font size and cell width are both in canvas units, so the ratio is the same on every screen,
    // whatever its scale.
    const float letterToCell = letter->fontSize() / cells.front()->transform().rect().width;
    EXPECT_GT(letterToCell, 0.45f);
    EXPECT_LT(letterToCell, 0.8f);
    // On a column 1080 pixels wide this asks for more than 70.2 pixels per cell; eleven such cells
    // take at least 71.5 % of the width before any gaps.
    EXPECT_GT(cellOnScreen, 0.065f * column.width) << "cells too small to read";

    // The background covers the whole screen; the layout's column stands centred in the
    // safe area at its full height: all of its width on a portrait screen, the
    // reference's proportions on a screen on its side.
    EXPECT_TRUE(Inside(screen, Rect("Canvas/Background")));
    // ...at its own proportions, cropped rather than stretched to the screen's shape.
    const auto* backdrop = Object("Canvas/Background").GetComponent<engine::RawImage>();
    ASSERT_TRUE(backdrop && backdrop->texture());
    // The part of the texture that is shown, as fractions of it. Multiplied by the texture's size,
    // its proportions must equal the screen's: a square texture shown at full height on 1080 x
    // 1920 has to show 0.5625 of its width.
    const engine::Rect uv = backdrop->VisibleUvRect();
    EXPECT_NEAR(uv.width * static_cast<float>(backdrop->texture()->width()) /
                    (uv.height * static_cast<float>(backdrop->texture()->height())),
                static_cast<float>(c.width) / static_cast<float>(c.height), 0.01f);
    EXPECT_TRUE(Inside(column, safe)) << column;
    EXPECT_NEAR(column.y, safe.y, 0.5f);
    EXPECT_NEAR(column.height, safe.height, 0.5f);
    // Centred in the safe area, not on the screen: with 60 cut off the left of a 900 wide window,
    // the middle is 60 + 840 / 2 = 480 instead of 450.
    EXPECT_NEAR(column.x + column.width / 2, safe.x + safe.width / 2, 0.5f);
    // The column's width follows the safe height when the screen lies on its side: a 900 x 700
    // window without a notch gets 700 * 1080 / 1920 = 393.75 pixels.
    if (c.width > c.height)
        EXPECT_NEAR(column.width, column.height * 1080.0f / 1920.0f, 0.5f);
    else
        EXPECT_NEAR(column.width, safe.width, 0.5f);
}

// Covers both table shapes, notches, small and short phones, a tablet and windows wider than tall.
// The short phone and the wide windows are where height is scarce.
INSTANTIATE_TEST_SUITE_P(
    Phones, GameSceneScreens,
    ::testing::Values(
        ScreenCase{"Phone6x6", 1080, 1920, 440, {}, kSixBySix, 6, 6},
        ScreenCase{"Phone10x11", 1080, 1920, 440, {}, kTenByEleven, 10, 11},
        ScreenCase{"NotchedPhone10x11", 1080, 1920, 440, {.left = 0, .top = 120, .right = 0, .bottom = 60}, kTenByEleven,
                   10, 11},
        ScreenCase{"NotchedTallPhone6x6", 1080, 2400, 400, {.left = 0, .top = 110, .right = 0, .bottom = 70}, kSixBySix,
                   6, 6},
        ScreenCase{"SmallPhone10x11", 540, 960, 220, {}, kTenByEleven, 10, 11},
        ScreenCase{"ShortPhone10x11", 1080, 1620, 440, {}, kTenByEleven, 10, 11},
        ScreenCase{"Tablet10x11", 1536, 2048, 264, {}, kTenByEleven, 10, 11},
        // Desktop windows on their side (the window's density follows its height).
        ScreenCase{"Window900x700Grid6x6", 900, 700, 160, {}, kSixBySix, 6, 6},
        ScreenCase{"Window800x600Grid10x11", 800, 600, 137.5f, {}, kTenByEleven, 10, 11},
        ScreenCase{"WideWindow1920x1080Grid10x11", 1920, 1080, 247.5f, {}, kTenByEleven, 10, 11},
        ScreenCase{"NotchedWindow900x700Grid10x11", 900, 700, 160, {.left = 60, .top = 40, .right = 0, .bottom = 20},
                   kTenByEleven, 10, 11}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// --- the same layout at any scale ---

struct PartRects {
    // The named parts come first, in the order of kParts, then the cells in hierarchy order. Two
    // measurements are compared index by index, so both must come from the same level.
    std::vector<PixelRect> rects;
};

// The parameter is the level's resource path. The tests measure the same parts on different
// screens and compare the lists.
class GameSceneScale : public GameSceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    static inline const std::vector<std::string> kParts = {
        "TopBar/BackButton", "TopBar/LevelNumber", "TopBar/StarCounter", "Title", "HelpBar/HiddenWordsButton",
        "HelpBar/HelpButton", "GridArea/GridPanel/WordComposer",
        "GridArea/GridPanel/Grid", "WordListPanel", "WordListPanel/WordList/Row1", "WordListPanel/WordList/Row2"};

    // Copies the rectangles by value, so a result stays usable after the scene it was taken from
    // has been replaced.
    PartRects Measure() const {
        PartRects out;
        for (const std::string& part : kParts) out.rects.push_back(Rect(InSafeArea(part)));
        for (CellManager* cell : Cells()) out.rects.push_back(engine::ui::ScreenRect(cell->gameObject()));
        return out;
    }
    static void ExpectHalf(const PartRects& full, const PartRects& half) {
        // Different counts would make the indexing below meaningless, so nothing is compared in
        // that case.
        ASSERT_EQ(full.rects.size(), half.rects.size());
        for (std::size_t i = 0; i < full.rects.size(); ++i) {
            // Indexes past the 11 named parts are cells: 11 is "cell 0" and 15 is "cell 4".
            SCOPED_TRACE(i < kParts.size() ? kParts[i] : "cell " + std::to_string(i - kParts.size()));
            // The half-size value is doubled before comparing, so a tolerance of 1 here allows
            // half a pixel on the small screen.
            EXPECT_NEAR(half.rects[i].x * 2, full.rects[i].x, 1.0f);
            EXPECT_NEAR(half.rects[i].y * 2, full.rects[i].y, 1.0f);
            EXPECT_NEAR(half.rects[i].width * 2, full.rects[i].width, 1.0f);
            EXPECT_NEAR(half.rects[i].height * 2, full.rects[i].height, 1.0f);
        }
    }
};

TEST_P(GameSceneScale, HalfSizeScreenShowsTheSameLayoutAtHalfScale) {
    LoadLevel(GetParam());
    const PartRects full = Measure();
    // A full reset and a fresh load, so this checks the layout made from scratch; the next test
    // checks the same result without reloading.
    Screen(540, 960);
    LoadLevel(GetParam());
    ExpectHalf(full, Measure());
}

TEST_P(GameSceneScale, ResizingTheScreenLaysTheSceneOutAgain) {
    LoadLevel(GetParam());
    const PartRects full = Measure();
    // Only the size changes. The scene and its objects stay, so the layout has to notice the
    // change by itself.
    engine::Display::SetSize(540, 960);
    engine::Application::Instance().StepFrames(2);
    ExpectHalf(full, Measure());
}

// A window dragged to new sizes: the frame right after each change (the one a
// waiting window draws) shows the layout a fresh start at that size shows.
TEST_P(GameSceneScale, EveryResizeIsLaidOutInTheFrameThatSeesIt) {
    struct Size {
        int width, height;
    };
    // The walk crosses between wide and tall windows in both directions, and each size differs
    // from the one before it, so every step calls for a new layout. It ends at the size it starts
    // from.
    const std::vector<Size> walk = {{900, 700}, {800, 600}, {540, 960}, {1920, 1080}, {720, 1280}, {1080, 1920}};
    std::vector<PartRects> fresh;
    // First pass: the expected rectangles, each from a scene loaded at that size.
    for (const Size& size : walk) {
        Screen(size.width, size.height);
        LoadLevel(GetParam());
        fresh.push_back(Measure());
    }
    // Second pass: one scene, loaded once and then only resized.
    Screen(1080, 1920);
    LoadLevel(GetParam());
    for (std::size_t i = 0; i < walk.size(); ++i) {
        SCOPED_TRACE(std::to_string(walk[i].width) + " x " + std::to_string(walk[i].height));
        engine::Display::SetSize(walk[i].width, walk[i].height);
        // Exactly one frame. A second one would hide a layout that lags a frame behind the resize.
        engine::Application::Instance().StepFrames(1);
        const PartRects now = Measure();
        ASSERT_EQ(now.rects.size(), fresh[i].rects.size());
        for (std::size_t r = 0; r < now.rects.size(); ++r) {
            SCOPED_TRACE(r < kParts.size() ? kParts[r] : "cell " + std::to_string(r - kParts.size()));
            EXPECT_NEAR(now.rects[r].x, fresh[i].rects[r].x, 0.5f);
            EXPECT_NEAR(now.rects[r].y, fresh[i].rects[r].y, 0.5f);
            EXPECT_NEAR(now.rects[r].width, fresh[i].rects[r].width, 0.5f);
            EXPECT_NEAR(now.rects[r].height, fresh[i].rects[r].height, 0.5f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, GameSceneScale, ::testing::Values(kSixBySix, kTenByEleven),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Building a std::string makes this compare the text; two const char
                             // pointers would be compared by address.
                             return std::string(info.param) == kSixBySix ? std::string("Grid6x6")
                                                                         : std::string("Grid10x11");
                         });

// --- the banner's room ---

// The free space under the table, in canvas units (what the banner check
// compares with 100): the same on a small and a large phone, and what the
// screen shows.
TEST_F(GameSceneTest, FreeSpaceUnderTheTableIsMeasuredInCanvasUnits) {
    struct Size {
        int width, height;
    };
    std::vector<float> answers;
    for (const Size size : {Size{540, 960}, Size{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        Screen(size.width, size.height);
        LoadLevel(kSixBySix);
        // Screen pixels per canvas unit. Dividing by it makes the two phones comparable: at a
        // scale of 0.5, 150 free pixels are 300 units.
        const float pixelsPerUnit = Object("Canvas").GetComponent<engine::Canvas>()->scaleFactor();
        const PixelRect grid = Rect(InSafeArea("GridArea/GridPanel/Grid"));
        // Measured from the table's lower edge to the bottom of the screen itself.
        const float shown = (static_cast<float>(size.height) - (grid.y + grid.height)) / pixelsPerUnit;
        const float answer = Object("Managers").GetComponent<BottomSpaceCalulcator>()->GetAvailableSpaceFromBottom();
        EXPECT_NEAR(answer, shown, 1.0f);
        EXPECT_GT(answer, 100) << "room for the banner under the table";
        answers.push_back(answer);
    }
    // The larger phone has twice the pixels but the same room in canvas units, so the check
    // against 100 comes out alike on both.
    EXPECT_NEAR(answers[0], answers[1], 1.0f);
}

// --- the fitter's arithmetic ---

TEST(GridAreaFitterCell, TheTighterSideDecidesAndTheLimitHolds) {
    engine::GridLayoutGroup layout;
    // Padding takes 16 on each of two sides, so 32 from either direction; spacing takes 8 between
    // neighbours, so 40 for six cells in a line and 80 for eleven.
    layout.padding = {16, 16, 16, 16};
    layout.spacing = {8, 8};
    struct Case {
        Vec2 area;
        int columns, rows;
        // maxCell caps the result, with 0 meaning no cap; cell is the size expected.
        float maxCell, cell;
    };
    // Both directions are worked out and the smaller wins. First case: (1000 - 72) / 6 = 154.7
    // across against (1200 - 72) / 6 = 188 down. Third: 888 / 11 = 80.7 against 1096 / 10 = 109.6.
    // Fourth: 944 / 4 = 236 would fit, but the cap gives 190. Last: (20 - 72) / 6 is negative and
    // becomes 0.
    const std::vector<Case> cases = {
        {{1000, 1200}, 6, 6, 0, (1000 - 32 - 40) / 6.0f},       // the width decides
        {{1000, 600}, 6, 6, 0, (600 - 32 - 40) / 6.0f},         // a short area: the height decides
        {{1000, 1200}, 11, 10, 0, (1000 - 32 - 80) / 11.0f},    // 10 x 11 on a phone
        {{1000, 1200}, 4, 4, 190, 190},                         // few columns: capped
        {{20, 20}, 6, 6, 0, 0},                                 // no room: empty cells, not negative ones
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GridAreaFitter::CellFor(c.area, c.columns, c.rows, layout, c.maxCell), c.cell, 1e-3f);
}

TEST_F(GameSceneTest, ARebuiltTableIsFittedAgain) {
    LoadLevel(kSixBySix);
    const Level bigger = testsupport::LevelFromResource(kTenByEleven);
    // Rebuilds the table inside the running scene, without a reload, so the fitter has to react to
    // the new number of columns and rows by itself.
    Grid().GetComponent<GridGenerator>()->ShowLevel(bigger);
    engine::Application::Instance().StepFrames(1);
    const PixelRect area = Rect(InSafeArea("GridArea"));
    const PixelRect grid = Rect(InSafeArea("GridArea/GridPanel/Grid"));
    EXPECT_NEAR(grid.width, area.width, 0.5f);  // the width decides for 11 columns
    // With square cells, ten rows need less height than eleven columns need width, so the table
    // ends up lower than it is wide.
    EXPECT_NEAR(grid.height, 911.1f, 0.5f);
    const std::vector<CellManager*> cells = Cells();
    ASSERT_EQ(cells.size(), 110u);
    for (CellManager* cell : cells) EXPECT_TRUE(Inside(engine::ui::ScreenRect(cell->gameObject()), grid));
}

TEST_F(GameSceneTest, AFitterWithoutATableSaysSoOnceAndLeavesItsFrame) {
    // Has to exist before the scene loads, or a message logged during the load would be missed.
    testsupport::LogCapture log;
    engine::SceneManager::Instance().Register("Lonely", [](engine::Scene& scene) {
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& frame = canvas.AddChild("Frame");
        frame.transform().SetSizeDelta({300, 200});
        frame.AddComponent<GridAreaFitter>();
    });
    engine::SceneManager::Instance().LoadSceneNow("Lonely");
    // Three frames, so that a message repeated in each frame would push the count past 1.
    engine::Application::Instance().StepFrames(3);
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_TRUE(log.Has("GridAreaFitter on Canvas/Frame"));
    // Without a table the frame must keep exactly the size it was given above.
    EXPECT_EQ(engine::GameObject::Find("Canvas/Frame")->transform().sizeDelta(), Vec2(300, 200));
}

// --- the registry and the way in from the home screen ---

TEST_F(GameSceneTest, RegistryHoldsTheScenesAndThePopupTemplates) {
    // No scene is loaded here: registering alone must make the scenes and the popup templates
    // available.
    RegisterGameScenes();
    auto& scenes = engine::SceneManager::Instance();
    EXPECT_TRUE(scenes.IsRegistered(Constants::HOME_SCENE));
    EXPECT_TRUE(scenes.IsRegistered(Constants::GAME_SCENE));
    EXPECT_TRUE(engine::Prefabs::Has("Popup/PopupGeneric"));
    EXPECT_TRUE(engine::Prefabs::Has("Popup/MessageBoxPopup"));
}

TEST_F(GameSceneTest, HomeClassicButtonFadesIntoTheLevel) {
    level = testsupport::LevelFromResource(kSixBySix);
    GameplayData::Shared().Init("home", *level.Table, level.Words, level.levelArgument, 0);
    RegisterGameScenes();
    // Classic levels are open once arcade was played; the privacy notice was confirmed before.
    engine::Preferences::Shared().SetInt("PlayerPlayedArcadeMode", 1);
    engine::Preferences::Shared().SetInt("PrivacySeen", 1);
    // The tap below goes to a point on the screen, not to the button object, so anything that
    // opened over the button would take it instead.
    testsupport::WheelAlreadyOfferedToday();
    auto& scenes = engine::SceneManager::Instance();
    ASSERT_TRUE(scenes.LoadSceneNow(Constants::HOME_SCENE));
    engine::Application::Instance().StepFrames(1);
    engine::GameObject* play = engine::GameObject::Find("Canvas/SafeArea/Modes/ClassicButton");
    ASSERT_NE(play, nullptr);
    // A real tap at the button's centre.
    const Vec2 at = engine::ui::ScreenCenter(*play);
    engine::Input::InjectTouch(engine::TouchPhase::Began, at);
    // The frame between the two touches lets the press be handled before the release arrives.
    engine::Application::Instance().StepFrames(1);
    engine::Input::InjectTouch(engine::TouchPhase::Ended, at);
    // Long enough for the fade and the scene change behind it; checking straight after the tap
    // would still find the home scene.
    engine::Application::Instance().StepSeconds(2.5f);
    EXPECT_EQ(scenes.ActiveSceneName(), Constants::GAME_SCENE);
    // 6 x 6 cells: the scene has not only become active but has built its table as well.
    EXPECT_EQ(Cells().size(), 36u);
}

// --- the pictures ---

struct PictureCase {
    const char* level;
    // A bare file name, joined first to the temporary folder and then, when asked for, to the docs
    // folder. It must differ between the cases so that they do not overwrite each other.
    const char* file;
    const char* levelNumber;
};

class GameScenePicture : public GameSceneTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(GameScenePicture, RendersHeadless) {
    LoadLevel(GetParam().level);
    FillDisplays(GetParam().levelNumber, "0");
    // The picture always goes to the temporary folder first, so rendering is tested even when no
    // docs folder is set.
    const std::filesystem::path path = std::filesystem::temp_directory_path() / GetParam().file;
    ASSERT_TRUE(engine::ui::Screenshot(path.string()));
    // A coarse floor: a blank picture of one colour compresses to far less than a drawn level
    // does.
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
    std::filesystem::remove(path);
    // getenv gives null when the variable is not set, and then nothing outside the temporary
    // folder is written. Otherwise the picture is rendered again straight into that folder.
    if (const char* docs = std::getenv("LETTERLOOM_DOCS_DIR")) {
        EXPECT_TRUE(engine::ui::Screenshot((std::filesystem::path(docs) / GetParam().file).string()));
    }
}

// The level number is passed as text because it is only shown in the header; it does not choose
// the level.
INSTANTIATE_TEST_SUITE_P(Docs, GameScenePicture,
                         ::testing::Values(PictureCase{kSixBySix, "game-scene-6x6.png", "1"},
                                           PictureCase{kTenByEleven, "game-scene-10x11.png", "100"}),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                             return std::string(info.param.level) == kSixBySix ? std::string("Grid6x6")
                                                                               : std::string("Grid10x11");
                         });

}  // namespace
