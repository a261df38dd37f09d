#pragma once
// Level-play scenes for the controller's tests: the grid of GridTestScene
// under a "Canvas", plus the controller and whichever of the initializer,
// progress keeper and background a test asks for, registered under the
// real scene names. Selections are raised through InputEventManager with the
// real cell objects, as the touch input does.
//
// Each test gets its own data folder and clean preferences; the shared
// records are put back as they were afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/events/Event.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "events/EventManager.h"
#include "grid/InputEventManager.h"
#include "locale/CurrentLanguage.h"
#include "play/BackgroundManager.h"
#include "play/GameManager.h"
#include "play/GameSceneInitializer.h"
#include "play/InGameDataManager.h"
#include "play/PlayContextBuilder.h"
#include "play/TutorialManager.h"
#include "play/modes/PlayModeForScene.h"
#include "progress/GameData.h"
#include "progress/GameplayData.h"
#include "scenes/popups/PopupTemplates.h"
#include "support/GridTestScene.h"
#include "support/TempFolder.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace controllertest {

enum class Controller { Game, Tutorial };

// What a test scene carries besides the grid and its controller.
struct SceneParts {
    Controller controller = Controller::Game;
    bool initializer = false;
    bool progressKeeper = false;
    bool background = false;
    int rows = 5;
    int columns = 5;
};

// Handles into the scene loaded last (owned by it).
struct LevelScene {
    testsupport::GridScene grid;
    GameManager* controller = nullptr;
    InGameDataManager* keeper = nullptr;
    BackgroundManager* background = nullptr;
};

class ControllerTest : public testsupport::GridSceneTest {
protected:
    void SetUp() override {
        GridSceneTest::SetUp();
        CurrentLanguage::Set(LangCode::EN);
        savedGameData_ = GameData::Shared().ToJson();
        savedLevel_ = GameplayData::Shared().ToJson();
        previousData_ = engine::DataFolder::Root();
        engine::DataFolder::Set(data_.Path());
        engine::Preferences::Shared().DeleteAll();
        RegisterPopupTemplates();
        // The arcade's game-over popup is built elsewhere; a bare one will do here.
        engine::Prefabs::Register("Popup/PopupArcadeGameOver", [](engine::GameObject& root) {
            root.transform().Stretch();
            root.AddComponent<StandInPopup>();
        });
        for (const char* name : {"HomeScene", "GameScene", "GameArcadeScene", "TutorialScene", "GameCategoryScene"})
            RegisterLevelScene(name, {});
    }
    void TearDown() override {
        events_.Clear();
        // The scene goes first: its keeper saves into this test's folder.
        GridSceneTest::TearDown();
        engine::Prefabs::Unregister("Popup/PopupArcadeGameOver");
        engine::Preferences::Shared().DeleteAll();
        engine::DataFolder::Set(previousData_);
        GameData::Shared().ReadJsonOver(savedGameData_);
        GameplayData::Shared().ReadJsonOver(savedLevel_);
    }

    class StandInPopup final : public Popup {};

    // Registers `name` as a level scene with these parts (replacing the plain
    // one), played in the mode the game plays that scene name in.
    void RegisterLevelScene(const std::string& name, SceneParts parts) {
        RegisterLevelScene(name, PlayModeForScene(name), parts);
    }
    void RegisterLevelScene(const std::string& name, std::shared_ptr<const PlayMode> mode, SceneParts parts) {
        auto handles = handles_;
        RegisterPlayScene(name, std::move(mode), [handles, parts](engine::Scene& s, const std::shared_ptr<PlayContext>&) {
            LevelScene& out = *handles;
            out = {};
            if (parts.initializer) s.CreateObject("GameSceneInitializer").AddComponent<GameSceneInitializer>();
            engine::GameObject& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<engine::CanvasScaler>();
            if (parts.background) {
                engine::GameObject& backdrop = canvas.AddChild("Background");
                backdrop.transform().Stretch();
                backdrop.AddComponent<engine::RawImage>();
                out.background = &backdrop.AddComponent<BackgroundManager>();
                out.background->backgrounds = BackgroundManager::ShippedBackgrounds();
            }
            out.grid = testsupport::BuildGrid(canvas, parts.rows, parts.columns);
            engine::GameObject& play = s.CreateObject("GameManager");
            if (parts.controller == Controller::Tutorial)
                out.controller = &play.AddComponent<TutorialManager>();
            else
                out.controller = &play.AddComponent<GameManager>();
            if (parts.progressKeeper) out.keeper = &s.CreateObject("InGameDataManager").AddComponent<InGameDataManager>();
        });
    }

    // Loads a registered scene now and lets it start (the grid builds its cells).
    // The test's event log listens from then on, after the scene's components.
    LevelScene& Open(const std::string& name) {
        engine::SceneManager::Instance().LoadSceneNow(name);
        engine::Application::Instance().StepFrames(1);
        scene = handles_->grid;
        Listen();
        return *handles_;
    }
    void Listen() {
        events_.Clear();
        events_.Add(EventManager::UserDidFoundAWord, [this](const LevelWord& w) { log.push_back("found " + w.Word); });
        events_.Add(EventManager::UserDidFoundAHiddenWord,
                    [this](const LevelWord& w) { log.push_back("hidden " + w.Word); });
        events_.Add(EventManager::UsedDidCompleteLevel, [this] { log.push_back("complete"); });
        events_.Add(EventManager::UserDidGameOverOnOrcadeMode, [this] { log.push_back("game over"); });
    }

    // Puts `level` in play with these finds, then opens the scene.
    LevelScene& Play(const Level& level, const std::string& sceneName = "GameScene",
                     const std::vector<LevelWord>& found = {}) {
        GameplayData& inPlay = GameplayData::Shared();
        inPlay.Init("TestLevel", level.Table.value_or(LetterTable()), level.Words, level.levelArgument, 0);
        for (const LevelWord& word : found) inPlay.AddWordToWordsFound(word);
        return Open(sceneName);
    }

    engine::GameObject& Cell(int x, int y) { return handles_->grid.CellObject(x, y); }

    // A drag from one cell to another, raised as the touch input raises it.
    void Drag(int x0, int y0, int x1, int y1) {
        InputEventManager::CallUserDidSelectFirstCell(Cell(x0, y0));
        if (x0 != x1 || y0 != y1) InputEventManager::CallUserDidMoveToANewCell(Cell(x1, y1));
        InputEventManager::CallUserDidStopDragging(Cell(x1, y1));
    }
    // A drag over a word of the level, first letter to last.
    void Drag(const LevelWord& word) {
        const engine::Vec2 first = word.CoordinatesdInGrid.front();
        const engine::Vec2 last = word.CoordinatesdInGrid.back();
        Drag(static_cast<int>(first.x), static_cast<int>(first.y), static_cast<int>(last.x), static_cast<int>(last.y));
    }

    LevelScene& Current() { return *handles_; }
    static void Seconds(double s) { engine::Application::Instance().StepSeconds(s); }
    static void Frames(int n) { engine::Application::Instance().StepFrames(n); }
    static std::string ActiveScene() { return engine::SceneManager::Instance().ActiveSceneName(); }
    static std::string OpenPopupName() {
        Popup* popup = PopupManager::IsCreated() ? PopupManager::Instance().CurrentActivePopup() : nullptr;
        return popup ? popup->gameObject().Name() : "";
    }

    std::filesystem::path DataFile(std::string_view name) const { return data_ / name; }
    static std::string Read(const std::filesystem::path& path) { return engine::ReadTextFile(path).value_or("<missing>"); }

    std::vector<std::string> log;

private:
    std::shared_ptr<LevelScene> handles_ = std::make_shared<LevelScene>();
    engine::Subscriptions events_;
    testsupport::TempFolder data_;
    std::filesystem::path previousData_;
    nlohmann::ordered_json savedGameData_;
    nlohmann::ordered_json savedLevel_;
};

// A 5 x 5 table with five listed words (OWL shown partly) and two hidden ones:
//   C A T Q X
//   D O G U X
//   O W L I X
//   B E E Z X
//   H E N X X
inline Level FarmLevel() {
    Level level = testsupport::LevelFromRows({"CATQX", "DOGUX", "OWLIX", "BEEZX", "HENXX"});
    const auto across = [](float row, int length) {
        std::vector<engine::Vec2> cells;
        for (int y = 0; y < length; ++y) cells.push_back({row, static_cast<float>(y)});
        return cells;
    };
    level.Words = {
        LevelWord(across(0, 3), "CAT", WordStatus::Visibile),
        LevelWord(across(1, 3), "DOG", WordStatus::Visibile),
        LevelWord(across(2, 3), "OWL", WordStatus::PartiallyHidden),
        LevelWord({{0, 3}, {1, 3}, {2, 3}, {3, 3}}, "QUIZ", WordStatus::Hidden),
        LevelWord(across(3, 3), "BEE", WordStatus::Visibile),
        LevelWord({{2, 1}, {3, 1}}, "WE", WordStatus::Hidden),
        LevelWord(across(4, 3), "HEN", WordStatus::Visibile),
    };
    return level;
}

inline const LevelWord& WordOf(const Level& level, std::string_view text) {
    for (const LevelWord& word : level.Words)
        if (word.Word == text) return word;
    ADD_FAILURE() << "no word " << text;
    return level.Words.front();
}

}  // namespace controllertest
