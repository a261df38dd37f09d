/*
 * Drives the game's scenes and popups from a gtest fixture and reads back what a player would see.
 * SetUp builds a FreshGame before it touches preferences or the random generator, and TearDown
 * destroys it, so what a test changes in between lives inside that game. Input helpers inject
 * touches and step a frame after each one, so the interface handles them in order. Lookups start
 * from the active scene or the top popup and mostly answer null, an empty list or a marker text
 * when something is absent, which lets a test check for absence. Coins can be read both from the
 * wallet in memory and from the saved file.
 */
#pragma once
// The real match scene and the match popups, played headless with real
// touches and real frames. Each test gets its own data folder and clean
// preferences, seeds the game's one generator, and puts the shared records
// back as they were.
//
//   MatchSceneTest: Open() loads "MultiplayerScene" and lets its opening finish;
//   OpenHome() loads "HomeScene" (for the entry popups).
#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "audio/SoundManager.h"
#include "engine/app/Application.h"
#include "engine/app/LaunchSteps.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "locale/CurrentLanguage.h"
#include "match/MultiplayerBotManager.h"
#include "match/MultiplayerGameData.h"
#include "match/MultiplayerGameManager.h"
#include "play/WordHintManager.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"
#include "puzzle/LevelWord.h"
#include "scenes/Scenes.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "support/WheelOffer.h"
#include "support/HeadlessScreen.h"
#include "support/FreshGame.h"
#include "ui/popups/GenericMessageBox.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screen/CanvasHelper.h"

namespace matchtest {

// These paths are resolved by Find from the root of the active scene and have to follow the names
// of its objects. A renamed object makes Find return null and Text return "<no label>".
inline constexpr const char* kGrid = "Canvas/SafeArea/GridArea/GridPanel/Grid";
inline constexpr const char* kBars = "Canvas/SafeArea/GridArea/GridPanel/Grid/LineDrawer";
inline constexpr const char* kPlayerBox = "Canvas/SafeArea/TopBar/PlayerBox";
inline constexpr const char* kBotBox = "Canvas/SafeArea/TopBar/BotBox";
inline constexpr const char* kPlayerCount = "Canvas/SafeArea/TopBar/PlayerBox/Stars/Label";
inline constexpr const char* kBotCount = "Canvas/SafeArea/TopBar/BotBox/Stars/Label";
inline constexpr float kOpeningSeconds = 1.2f;
// Long enough for the last stars, the completion animation and its pause.
inline constexpr float kEndingSeconds = 5.0f;
inline constexpr std::uint64_t kSeed = 1234;

// Compares red, green and blue within 0.001 and ignores alpha, so a bar that is fading still
// counts as its colour. For example 0.5 and 0.5005 match, 0.5 and 0.502 do not.
inline bool SameColor(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

class MatchSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first because it brings the clean preferences into which the flag below is
        // written.
        game_.emplace();
        // A player who has seen the privacy notice: the home screen opens with no popup over it.
        engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::PRIVACY_POLICY_SEEN, 1);
        // The generator is shared, so without a new seed a test's draws would depend on which
        // tests ran before it.
        engine::Random::Shared().Seed(kSeed);
    }
    // The scene goes first, then the game is put back (testsupport::FreshGame).
    void TearDown() override { game_.reset(); }

    // The match scene, its opening over.
    static void Open() {
        // A failed ASSERT returns from this helper only; the calling test carries on. The same
        // holds for the other helpers here that use ASSERT.
        ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow("MultiplayerScene"));
        Advance(kOpeningSeconds);
    }
    // Neither the privacy notice nor the day's wheel opens over the home screen.
    static void NothingOfferedAtHome() {
        // Written again although SetUp did it, since some tests wipe the preferences with
        // DeleteAll between their cases.
        engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::PRIVACY_POLICY_SEEN, 1);
        testsupport::WheelAlreadyOfferedToday();
    }
    static void OpenHome() {
        // Has to precede the load, so that the home screen finds these settings when it decides
        // what to open.
        NothingOfferedAtHome();
        ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow("HomeScene"));
        Frames(2);
    }
    // The bot waits as long as it may: a test that plays against it on purpose sets the streak itself.
    static void SlowBot() { engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::MILTIPLAYER_LOSS_IN_A_RAW, 0); }
    // No bot at all: its finds are raised by the test.
    static void StopBot() {
        // Does nothing when the active scene has no bot, so it must be called after Open; called
        // earlier it would leave the coming bot running.
        if (auto* bot = Bot()) bot->StopBot();
    }

    static void Advance(double seconds) { engine::Application::Instance().StepSeconds(seconds); }
    static void Frames(int n) { engine::Application::Instance().StepFrames(n); }

    static engine::GameObject* Find(const std::string& path) {
        engine::Scene* scene = engine::SceneManager::Instance().ActiveScene();
        return scene ? scene->FindByPath(path) : nullptr;
    }
    // Grid coordinates are floats, and the cast keeps decimals out of the name: (3, 5) gives
    // "Cell_3_5", where to_string on a float would give "3.000000".
    static engine::GameObject* CellObject(engine::Vec2 at) {
        return Find(std::string(kGrid) + "/Cell_" + std::to_string(static_cast<int>(at.x)) + "_" +
                    std::to_string(static_cast<int>(at.y)));
    }
    static void Touch(engine::TouchPhase phase, const engine::GameObject& at) {
        engine::Input::InjectTouch(phase, engine::ui::ScreenCenter(at));
        // One frame per phase, so that a press and its release do not reach the interface within
        // the same frame.
        Frames(1);
    }
    // A real drag over the word's cells, first letter to last.
    static void Drag(const LevelWord& word) {
        // Only the two end cells are touched, with a single jump between them; the letters in the
        // middle get no touch of their own. The word must have coordinates, as front and back are
        // undefined on an empty vector.
        engine::GameObject* first = CellObject(word.CoordinatesdInGrid.front());
        engine::GameObject* last = CellObject(word.CoordinatesdInGrid.back());
        ASSERT_TRUE(first && last) << "no cells for " << word.Word;
        Touch(engine::TouchPhase::Began, *first);
        Touch(engine::TouchPhase::Moved, *last);
        Touch(engine::TouchPhase::Ended, *last);
    }
    static void Tap(const engine::GameObject& object) {
        Touch(engine::TouchPhase::Began, object);
        Touch(engine::TouchPhase::Ended, object);
    }
    static void TapButton(const std::string& nameInTopPopup) {
        Popup* popup = TopPopup();
        ASSERT_NE(popup, nullptr) << "no popup to tap " << nameInTopPopup << " on";
        engine::GameObject* button = FindIn(popup->gameObject(), nameInTopPopup);
        ASSERT_NE(button, nullptr) << nameInTopPopup << " is not in " << popup->gameObject().Name();
        Tap(*button);
    }
    // Searches depth first and starts with the root itself, so where a name occurs twice the first
    // in tree order is returned.
    static engine::GameObject* FindIn(engine::GameObject& root, const std::string& name) {
        if (root.Name() == name) return &root;
        for (const auto& child : root.Children())
            if (engine::GameObject* found = FindIn(*child, name)) return found;
        return nullptr;
    }

    static std::vector<LevelWord> ListedWords() {
        // Returns copies, so a test can go through the list and drag each word while the game
        // changes its own records.
        std::vector<LevelWord> out;
        for (const LevelWord& word : GameplayData::Shared().Words)
            if (word.Availability != WordStatus::Hidden) out.push_back(word);
        return out;
    }
    static std::vector<WordHintManager*> Entries() {
        engine::GameObject* list = Find("Canvas/SafeArea/WordListPanel/WordList");
        return list ? list->GetComponentsInChildren<WordHintManager>() : std::vector<WordHintManager*>{};
    }
    static WordHintManager* Entry(const std::string& word) {
        for (WordHintManager* entry : Entries())
            if (entry->word() == word) return entry;
        return nullptr;
    }
    // Leaves out bars already marked for destruction, which remain among the children until they
    // are removed and would make the count too high.
    static std::vector<engine::GameObject*> Bars() {
        std::vector<engine::GameObject*> out;
        if (engine::GameObject* layer = Find(kBars))
            for (const auto& child : layer->Children())
                if (!child->IsDestroyPending()) out.push_back(child.get());
        return out;
    }
    static engine::Color BarColor(const engine::GameObject& bar) {
        const auto* image = bar.GetComponent<engine::Image>();
        return image ? image->color() : engine::Color::Clear();
    }
    static int BarsIn(engine::Color color) {
        return static_cast<int>(std::ranges::count_if(Bars(), [&](engine::GameObject* b) { return SameColor(BarColor(*b), color); }));
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* object = Find(path);
        engine::Label* label = object ? object->GetComponent<engine::Label>() : nullptr;
        // The marker tells a missing object or label from a label whose text is empty.
        return label ? label->text() : "<no label>";
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        if (engine::GameObject* canvas = Find("Canvas"))
            for (GenericMessageBox* box : canvas->GetComponentsInChildren<GenericMessageBox>())
                if (box->label()) out.push_back(box->label()->text());
        return out;
    }

    static MultiplayerBotManager* Bot() { return FindComponent<MultiplayerBotManager>(); }
    static MultiplayerGameManager* Controller() { return FindComponent<MultiplayerGameManager>(); }
    // Looks only on the "Managers" object itself, not below it, and returns null when the scene
    // has no such object.
    template <class T>
    static T* FindComponent() {
        engine::GameObject* managers = Find("Managers");
        return managers ? managers->GetComponent<T>() : nullptr;
    }

    // IsCreated is asked first, so looking for a popup does not call on a manager that has not
    // been created.
    static Popup* TopPopup() { return PopupManager::IsCreated() ? PopupManager::Instance().CurrentActivePopup() : nullptr; }
    static std::string TopPopupName() {
        Popup* popup = TopPopup();
        return popup ? popup->gameObject().Name() : "";
    }
    // Null means either that no popup is open or that the top one is of another type, so one
    // ASSERT_NE covers both.
    template <class T>
    static T* TopPopupAs() {
        return dynamic_cast<T*>(TopPopup());
    }
    static std::string ActiveScene() { return engine::SceneManager::Instance().ActiveSceneName(); }

    static int Sounding(SoundManager::Effect effect) {
        // Sources are matched by comparing clips, which relies on Load returning for this name the
        // same clip that the sound manager plays.
        const auto clip = engine::AudioClip::Load(std::string("SFX/") + std::string(SoundManager::EffectResourceName(effect)));
        int n = 0;
        for (const auto& ref : SoundManager::Instance().SfxAudioSources())
            if (const engine::AudioSource* s = ref.Get(); s && s->isPlaying() && s->clip() == clip) ++n;
        return n;
    }

    static int Coins() { return GameData::Shared().Wallet().Coins(); }
    static void SetCoins(int coins) { GameData::Shared().Wallet().SetCoins(coins); }
    static int Fee() { return GameData::Shared().Economy().CoinsToPlayMultyplayer; }
    static int Reward() { return GameData::Shared().Economy().NumberOfcoinsToRewardWhenMultiplayerMatchIsWon; }
    // "_coins" in "gamedata.json"; -1 when the file is missing or has none.
    int SavedCoins() const {
        // Saves may still be under way, so it waits for them before reading; otherwise it could
        // see the balance before the last change.
        GameDataUtility::WaitForSaves();
        // A missing file is read as the text "null", and with exceptions off broken JSON gives a
        // discarded value. Neither is an object, so both end in -1 like a file without the entry.
        const auto json = nlohmann::json::parse(engine::ReadTextFile(DataFolder() / "gamedata.json").value_or("null"),
                                                nullptr, false);
        return json.is_object() && json.contains("_coins") ? json["_coins"].get<int>() : -1;
    }
    const std::filesystem::path& DataFolder() const { return game_->DataFolder(); }

private:
    // Optional so that the game begins in SetUp and ends in TearDown, not with the fixture object.
    // DataFolder and SavedCoins dereference it and work only between the two.
    std::optional<testsupport::FreshGame> game_;
};

}  // namespace matchtest
