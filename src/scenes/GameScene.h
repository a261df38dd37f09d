#pragma once
// "GameScene": the classic level's screen. The template lays the screen out
// and puts the letter table's own components on it; the level's other
// components are attached to these objects (docs/game-scene.md), each handed
// the scene's play context:
//
//   PlayContext                 ScenePlayContext (classic play)
//   LevelSetup                  GameSceneInitializer
//   Canvas                      Canvas, CanvasScaler, CanvasAdjuster, CanvasHelper
//     Background                RawImage over the whole screen (behind the safe area)
//     SafeArea                  anchored to the screen's safe area; holds the rest;
//                               PortraitColumn (a centred column on a screen on its side)
//       TopBar
//         BackButton            Button (round, chevron icon "Icon")
//         LevelNumber           pill: "Label" (the number), "Caption" ("Level")
//         StarCounter           pill: "Label" (the number), "Icon" (a star)
//       Title                   Label: the level's theme, upper case, between the two buttons:
//       HelpBar                 the band of the title
//         HiddenWordsButton     pill: "HiddenWordIcon" (its round "Meter"), "Label" ("3/20")
//         HelpButton            pill: "LightBulbIcon", "Price" (coin and "Label"), "HintCount"
//       GridArea                the free band between the header and the word list
//         GridPanel             GridAreaFitter; "Shadow*" layers, then:
//           Grid                white panel, GridLayoutGroup, GridGenerator,
//                               AdjustGridLayoutCellSize, GridUIConfiguration,
//                               GridUtility; its cells "Cell_<row>_<column>"
//           WordComposer        the live word just above the table: "Slot", "Label" (empty)
//           Compliment          a praise over the live word's place: "Label" (empty)
//       LineDrawer              the bar layer (moved under Grid when the cells are built)
//       WordListPanel           "Shadow*" layers, then:
//         WordList              white panel, VerticalLayoutGroup; rows "Row1".."Row3"
//       Effects                 over everything: flying stars, bursts
//   Managers                    TweenInitializer, BottomSpaceCalulcator
//
// Components start in the order they were added, so the table's components
// come first and everything attached later starts after the cells exist.
#include <array>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
struct PlayContext;

namespace GameSceneNames {
inline constexpr const char* Canvas = "Canvas";
inline constexpr const char* Background = "Background";
inline constexpr const char* SafeArea = "SafeArea";
inline constexpr const char* TopBar = "TopBar";
inline constexpr const char* BackButton = "BackButton";
inline constexpr const char* LevelNumber = "LevelNumber";
inline constexpr const char* StarCounter = "StarCounter";
inline constexpr const char* Title = "Title";
inline constexpr const char* HelpBar = "HelpBar";
inline constexpr const char* HelpButton = "HelpButton";
inline constexpr const char* LightBulbIcon = "LightBulbIcon";
inline constexpr const char* Price = "Price";
inline constexpr const char* HintCount = "HintCount";
inline constexpr const char* HiddenWordsButton = "HiddenWordsButton";
inline constexpr const char* HiddenWordIcon = "HiddenWordIcon";
inline constexpr const char* Meter = "Meter";
inline constexpr const char* Compliment = "Compliment";
inline constexpr const char* WordComposer = "WordComposer";
inline constexpr const char* GridArea = "GridArea";
inline constexpr const char* GridPanel = "GridPanel";
inline constexpr const char* Grid = "Grid";
inline constexpr const char* LineDrawer = "LineDrawer";
inline constexpr const char* WordListPanel = "WordListPanel";
inline constexpr const char* WordList = "WordList";
inline constexpr std::array<const char*, 3> WordRows{"Row1", "Row2", "Row3"};
inline constexpr const char* Effects = "Effects";
inline constexpr const char* Managers = "Managers";
// Children that carry the text of a display, and the star counter's icon.
inline constexpr const char* Label = "Label";
inline constexpr const char* Icon = "Icon";
}  // namespace GameSceneNames

// The objects of a laid-out game scene (owned by the scene).
struct GameSceneObjects {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* background = nullptr;
    engine::GameObject* safeArea = nullptr;
    engine::GameObject* topBar = nullptr;
    engine::GameObject* backButton = nullptr;
    engine::GameObject* levelNumber = nullptr;
    engine::GameObject* starCounter = nullptr;
    engine::GameObject* title = nullptr;
    engine::GameObject* helpBar = nullptr;
    engine::GameObject* helpButton = nullptr;
    engine::GameObject* hiddenWordsButton = nullptr;
    engine::GameObject* compliment = nullptr;
    engine::GameObject* wordComposer = nullptr;
    engine::GameObject* gridPanel = nullptr;
    engine::GameObject* grid = nullptr;
    engine::GameObject* lineDrawer = nullptr;
    engine::GameObject* wordListPanel = nullptr;
    engine::GameObject* wordList = nullptr;
    std::array<engine::GameObject*, 3> wordRows{};
    engine::GameObject* effects = nullptr;
    engine::GameObject* managers = nullptr;
};

// Builds the screen into `scene`: layout, looks and the letter table's
// components, which read the level of `play` (and `play` gets the table's queries).
GameSceneObjects BuildGameSceneLayout(engine::Scene& scene, PlayContext& play);
// The same for a scene registered without a play context (the layout on its
// own): the table reads the scene's context (PlayContextOf).
GameSceneObjects BuildGameSceneLayout(engine::Scene& scene);

// Registers the "GameScene" template with the scene manager, played as
// classic levels.
void RegisterGameScene();
