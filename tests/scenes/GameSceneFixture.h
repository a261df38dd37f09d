#pragma once
// The real "GameScene", played headless the way a player plays it: touches at
// the screen centres of real cells, one frame apart, and real frame stepping.
// Each fixture gets its own data folder and clean preferences, and puts the
// shared records back as they were when it was made.
//
//   GameSceneFixture game;   // fresh data folder: level 1 in English
//   for (const LevelWord& w : game.ListedWords()) game.Drag(w.CoordinatesdInGrid.front(), w.CoordinatesdInGrid.back());
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdMobInitialization.h"
#include "ads/PelmorAdRewardPool.h"
#include "ads/network/AdNetworkService.h"
#include "ads/network/TestAdCard.h"
#include "ads/network/TestAdNetwork.h"
#include "boot/GameStartUpConfiguration.h"
#include "engine/app/Application.h"
#include "engine/app/LaunchSteps.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "locale/CurrentLanguage.h"
#include "play/WordHintManager.h"
#include "progress/GameData.h"
#include "progress/GameLaunch.h"
#include "progress/GameplayData.h"
#include "puzzle/LevelWord.h"
#include "rewards/WinPopupManager.h"
#include "scenes/Scenes.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "support/FreshGame.h"
#include "support/GridTestScene.h"
#include "support/TempFolder.h"
#include "ui/popups/GenericMessageBox.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screen/CanvasHelper.h"

namespace scenesplay {

inline constexpr const char* kGrid = "Canvas/SafeArea/GridArea/GridPanel/Grid";
inline constexpr const char* kStarLabel = "Canvas/SafeArea/TopBar/StarCounter/Label";
inline constexpr const char* kLevelLabel = "Canvas/SafeArea/TopBar/LevelNumber/Label";
inline constexpr const char* kTitle = "Canvas/SafeArea/Title";
inline constexpr const char* kBackButton = "Canvas/SafeArea/TopBar/BackButton";
// The opening pops everything in from scale 0 over 1 s; touches wait for it.
inline constexpr float kOpeningSeconds = 1.2f;

// The text in capitals, as the table and the word list show it.
inline std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A save file as JSON; null when it is missing or does not parse.
inline nlohmann::json ReadJson(const std::filesystem::path& path) {
    return nlohmann::json::parse(engine::ReadTextFile(path).value_or("null"), nullptr, false);
}

// Our test network on the frames, with `ads` rewarded ads loading into the pool.
inline std::shared_ptr<TestAdNetwork> NetworkWithARewardedAd(int ads = 1) {
    std::shared_ptr<TestAdNetwork> network = AdNetworkService::UseTestNetwork(TestAdMode::Fill);
    PelmorAdRewardPool::Pool().Initialise(AdMobInitialization::kRewardedUnitId);
    for (int i = 0; i < ads; ++i) PelmorAdRewardPool::Pool().AddNewAdToPool();
    return network;
}

// The questions a game scene may ask as it opens (the ads notice, the
// reminders) count as answered, so nothing covers the level or pauses it.
inline void AnswerOpeningQuestions() {
    engine::Preferences& prefs = engine::Preferences::Shared();
    prefs.SetInt(ConstantsPlayerPrefs::FIRST_INTERSTITIAL_SHOWED, 1);
    prefs.SetInt(ConstantsPlayerPrefs::SHOWED_NOTIFICATION_POPUP_FIRST_TIME, 1);
    prefs.SetInt(ConstantsPlayerPrefs::CANT_SHOW_NOTIFICATION, 1);
}

// A descendant of the top popup, by name.
inline engine::GameObject* InTopPopup(const char* name) {
    Popup* popup = PopupManager::IsCreated() ? PopupManager::Instance().CurrentActivePopup() : nullptr;
    return popup ? popup->gameObject().FindInDescendants(name) : nullptr;
}

// Taps `button`, watches the rewarded ad it shows to its end and closes it.
template <typename Fixture>
inline void WatchAdFrom(Fixture& game, TestAdNetwork& network, engine::GameObject& button) {
    // The network answers on its own thread: each frame waits for it first.
    const auto settle = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            network.WaitIdle();
            game.Frames(1);
        }
    };
    game.Tap(button);
    settle(3);
    TestAdCard* card = network.ShownCard();
    ASSERT_NE(card, nullptr) << "no ad on screen";
    game.Advance(network.timing().countdownSeconds + 0.2);
    card = network.ShownCard();
    ASSERT_NE(card, nullptr);
    card->Close();
    settle(6);
}

class GameSceneFixture {
public:
    // `prepare` runs in the fresh data folder before the scene loads (to write saves).
    template <typename Prepare>
    explicit GameSceneFixture(Prepare prepare) {
        prepare();
        Open();
    }
    GameSceneFixture() {
        Open();
    }
    // Another game scene ("GameArcadeScene", "TutorialScene"), opened the same way.
    struct InScene {
        const char* name;
    };
    template <typename Prepare>
    GameSceneFixture(InScene scene, Prepare prepare) {
        prepare();
        Open(scene.name);
    }
    // Starts as the executable does: the launch sequence as the launch step,
    // then the steps and the scene in GameLaunch's order.
    struct ThroughTheLaunch {};
    template <typename Prepare>
    GameSceneFixture(ThroughTheLaunch, Prepare prepare) {
        prepare();
        Launch();
    }
    // The scene goes first, then the game is put back (testsupport::FreshGame).
    ~GameSceneFixture() = default;
    GameSceneFixture(const GameSceneFixture&) = delete;
    GameSceneFixture& operator=(const GameSceneFixture&) = delete;

    // Loads "GameScene" now and lets its opening finish.
    void Open(const char* scene = "GameScene") {
        ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow(scene));
        Advance(kOpeningSeconds);
    }
    // The launch steps and "GameScene" in the executable's order, then the opening.
    void Launch() {
        engine::LaunchSteps::ResetForTests();
        engine::LaunchSteps::Add("launch sequence", GameStartUpConfiguration::GameStartUpInitialization);
        ASSERT_TRUE(GameLaunch::RunStepsThenLoad("GameScene"));
        Advance(kOpeningSeconds);
    }
    // Loads another scene now (leaving the level) and lets it start.
    static void Leave(const char* scene = "HomeScene") {
        ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow(scene));
        engine::Application::Instance().StepFrames(1);
    }

    static void Advance(double seconds) { engine::Application::Instance().StepSeconds(seconds); }
    static void Frames(int n) { engine::Application::Instance().StepFrames(n); }

    static engine::GameObject* Find(const std::string& path) {
        engine::Scene* scene = engine::SceneManager::Instance().ActiveScene();
        return scene ? scene->FindByPath(path) : nullptr;
    }
    static engine::GameObject* CellObject(engine::Vec2 at) {
        return Find(std::string(kGrid) + "/Cell_" + std::to_string(static_cast<int>(at.x)) + "_" +
                    std::to_string(static_cast<int>(at.y)));
    }

    // A real touch: down on one cell, over to the other, lifted there.
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        engine::GameObject* first = CellObject(from);
        engine::GameObject* last = CellObject(to);
        ASSERT_TRUE(first && last) << "no cell at the ends of the drag";
        engine::Input::InjectTouch(engine::TouchPhase::Began, engine::ui::ScreenCenter(*first));
        Frames(1);
        engine::Input::InjectTouch(engine::TouchPhase::Moved, engine::ui::ScreenCenter(*last));
        Frames(1);
        engine::Input::InjectTouch(engine::TouchPhase::Ended, engine::ui::ScreenCenter(*last));
        Frames(1);
    }
    void Drag(const LevelWord& word) { Drag(word.CoordinatesdInGrid.front(), word.CoordinatesdInGrid.back()); }
    // A tap at the object's screen centre.
    static void Tap(const engine::GameObject& object) {
        const engine::Vec2 at = engine::ui::ScreenCenter(object);
        engine::Input::InjectTouch(engine::TouchPhase::Began, at);
        Frames(1);
        engine::Input::InjectTouch(engine::TouchPhase::Ended, at);
        Frames(1);
    }

    // The words of the level in play.
    static std::vector<LevelWord> ListedWords() { return WordsWhere([](WordStatus s) { return s != WordStatus::Hidden; }); }
    static std::vector<LevelWord> HiddenWords() { return WordsWhere([](WordStatus s) { return s == WordStatus::Hidden; }); }
    static std::vector<LevelWord> FindListedWords() { return ListedWords(); }

    // The word list's entries and the bars kept on the table.
    static std::vector<WordHintManager*> Entries() {
        engine::GameObject* list = Find("Canvas/SafeArea/WordListPanel/WordList");
        return list ? list->GetComponentsInChildren<WordHintManager>() : std::vector<WordHintManager*>{};
    }
    static WordHintManager* Entry(const std::string& word) {
        for (WordHintManager* entry : Entries())
            if (entry->word() == word) return entry;
        return nullptr;
    }
    static std::vector<engine::GameObject*> Bars() {
        std::vector<engine::GameObject*> out;
        if (engine::GameObject* layer = Find(std::string(kGrid) + "/LineDrawer"))
            for (const auto& child : layer->Children())
                if (!child->IsDestroyPending()) out.push_back(child.get());
        return out;
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* object = Find(path);
        engine::Label* label = object ? object->GetComponent<engine::Label>() : nullptr;
        return label ? label->text() : "<no label>";
    }
    // The toasts showing now.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        if (engine::GameObject* canvas = Find("Canvas"))
            for (GenericMessageBox* box : canvas->GetComponentsInChildren<GenericMessageBox>())
                if (box->label()) out.push_back(box->label()->text());
        return out;
    }

    static Popup* TopPopup() { return PopupManager::IsCreated() ? PopupManager::Instance().CurrentActivePopup() : nullptr; }
    static std::string TopPopupName() {
        Popup* popup = TopPopup();
        return popup ? popup->gameObject().Name() : "";
    }
    // Lets the win popup's stars (and any gift) finish, so its next button is there.
    static void WaitForWinPopupDone(double atMostSeconds = 30) {
        for (double t = 0; t < atMostSeconds; t += 0.1) {
            Popup* popup = TopPopup();
            WinPopupManager* win = popup ? popup->gameObject().GetComponent<WinPopupManager>() : nullptr;
            if (!win || win->state() == WinPopupManager::State::Done) return;
            Advance(0.1);
        }
    }
    static std::string ActiveScene() { return engine::SceneManager::Instance().ActiveSceneName(); }

    const std::filesystem::path& DataFolder() const { return game_.DataFolder(); }

private:
    template <typename Keep>
    static std::vector<LevelWord> WordsWhere(Keep keep) {
        std::vector<LevelWord> out;
        for (const LevelWord& word : GameplayData::Shared().Words)
            if (keep(word.Availability)) out.push_back(word);
        return out;
    }

    testsupport::FreshGame game_;
};

}  // namespace scenesplay
