#pragma once
// The real "HomeScene" (and the game scenes it leads to) played headless:
// a fresh data folder and preferences per fixture, real taps at the centres
// of named objects, a fake browser and a fake notification service that
// record what they were asked. Scenes other helpers build and this build may
// not have are stood in for by empty scenes with the name.
//
//   HomeSceneFixture home;                    // a new player, privacy confirmed
//   home.Tap("Canvas/SafeArea/Modes/ArcadeButton");
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Browser.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "locale/CurrentLanguage.h"
#include "locale/LocalisationManager.h"
#include "progress/GameData.h"
#include "progress/GameplayData.h"
#include "scenes/Scenes.h"
#include "services/LocalNotificationManager.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "support/FakeNotifications.h"
#include "support/HeadlessScreen.h"
#include "support/FreshGame.h"
#include "support/TempFolder.h"
#include "support/WheelOffer.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screen/CanvasHelper.h"

namespace homescenes {

inline constexpr const char* kModes = "Canvas/SafeArea/Modes";
inline constexpr const char* kArcade = "Canvas/SafeArea/Modes/ArcadeButton";
inline constexpr const char* kClassic = "Canvas/SafeArea/Modes/ClassicButton";
inline constexpr const char* kMatch = "Canvas/SafeArea/Modes/MatchButton";
inline constexpr const char* kCategories = "Canvas/SafeArea/Modes/CategoriesButton";
inline constexpr const char* kGear = "Canvas/SafeArea/TopBar/GearButton";
inline constexpr const char* kCoins = "Canvas/SafeArea/TopBar/Coins/Label";
// A popup's object under the dimming panel.
inline std::string InPopup(const std::string& popup, const std::string& path) {
    return "Canvas/PopupPanel/" + popup + "/SafeArea/Frame/Card/" + path;
}
// The service popups' buttons.
inline std::string ServiceConfirm(const std::string& popup) { return InPopup(popup, "Buttons/Row/ButtonConfirm"); }
inline std::string ServiceUndo(const std::string& popup) { return InPopup(popup, "Buttons/Row/ButtonUndo"); }

struct HomeOptions {
    LangCode language = LangCode::EN;
    bool privacySeen = true;  // most tests are not about the notice
    bool wheelOfferedToday = true;  // nor about the wheel's daily offer
};

class HomeSceneFixture {
public:
    using Options = HomeOptions;

    template <typename Prepare>
    HomeSceneFixture(Options options, Prepare prepare) {
        Begin(options);
        prepare();
        Open();
    }
    explicit HomeSceneFixture(Options options) : HomeSceneFixture(options, [] {}) {}
    HomeSceneFixture() : HomeSceneFixture(Options{}, [] {}) {}

    // The scene goes, then the fakes, then the rest of the game (testsupport::FreshGame).
    ~HomeSceneFixture() {
        testsupport::FreshGame::CloseScene();
        engine::Browser::UseOpener({});
        LocalNotificationManager::Use(nullptr);
        engine::Clock::Unpin();
    }
    HomeSceneFixture(const HomeSceneFixture&) = delete;
    HomeSceneFixture& operator=(const HomeSceneFixture&) = delete;

    // Loads "HomeScene" now and lets its popups finish opening.
    void Open(const char* scene = "HomeScene") {
        // On the day the home screen opens (a clock pinned while preparing included).
        if (wheelOfferedToday_) testsupport::WheelAlreadyOfferedToday();
        ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow(scene));
        Advance(1.0);
    }

    static void Advance(double seconds) { engine::Application::Instance().StepSeconds(seconds); }
    static void Frames(int n) { engine::Application::Instance().StepFrames(n); }

    static engine::GameObject* Find(const std::string& path) {
        engine::Scene* scene = engine::SceneManager::Instance().ActiveScene();
        engine::GameObject* object = scene ? scene->FindByPath(path) : nullptr;
        return object && !object->IsDestroyPending() ? object : nullptr;
    }
    static bool Shows(const std::string& path) {
        engine::GameObject* object = Find(path);
        return object && object->activeInHierarchy();
    }
    // A real tap at the object's screen centre; false when there is no such object.
    static bool Tap(const std::string& path) {
        engine::GameObject* object = Find(path);
        if (!object) {
            ADD_FAILURE() << "nothing to tap at " << path;
            return false;
        }
        const engine::Vec2 at = engine::ui::ScreenCenter(*object);
        engine::Input::InjectTouch(engine::TouchPhase::Began, at);
        Frames(1);
        engine::Input::InjectTouch(engine::TouchPhase::Ended, at);
        Frames(1);
        return true;
    }
    static void Back() {
        engine::Input::InjectBack();
        Frames(1);
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* object = Find(path);
        engine::Label* label = object ? object->GetComponent<engine::Label>() : nullptr;
        return label ? label->text() : "<no label>";
    }
    static Popup* TopPopup() { return PopupManager::IsCreated() ? PopupManager::Instance().CurrentActivePopup() : nullptr; }
    static std::string TopPopupName() {
        Popup* popup = TopPopup();
        return popup ? popup->gameObject().Name() : "";
    }
    static std::size_t OpenPopups() { return PopupManager::IsCreated() ? PopupManager::Instance().activePopups().size() : 0; }
    static std::string ActiveScene() { return engine::SceneManager::Instance().ActiveSceneName(); }
    static engine::Preferences& Prefs() { return engine::Preferences::Shared(); }

    const std::vector<std::string>& OpenedAddresses() const { return *opened_; }
    const std::shared_ptr<testsupport::FakeNotifications::Calls>& Reminders() const { return reminders_; }
    const std::filesystem::path& DataFolder() const { return game_.DataFolder(); }

    // The scenes stood in for, by name.
    static constexpr const char* kStandIns[] = {"TutorialScene", "GameArcadeScene", "CategoryScene", "MultiplayerScene",
                                                "GameCategoryScene"};

private:
    void Begin(const Options& options) {
        LocalisationManager::SetCurrentLanguage(options.language);
        auto& scenes = engine::SceneManager::Instance();
        for (const char* name : kStandIns)
            if (!scenes.IsRegistered(name))
                scenes.Register(name, [name](engine::Scene& s) { s.CreateObject(std::string(name) + "StandIn"); });
        if (options.privacySeen) Prefs().SetInt(ConstantsPlayerPrefs::PRIVACY_POLICY_SEEN, 1);
        wheelOfferedToday_ = options.wheelOfferedToday;
        opened_ = std::make_shared<std::vector<std::string>>();
        engine::Browser::UseOpener([opened = opened_](const std::string& url) {
            opened->push_back(url);
            return true;
        });
        reminders_ = testsupport::FakeNotifications::Install();
    }

    testsupport::FreshGame game_;  // first: made before, put back after everything else
    bool wheelOfferedToday_ = true;
    std::shared_ptr<std::vector<std::string>> opened_;
    std::shared_ptr<testsupport::FakeNotifications::Calls> reminders_;
};

}  // namespace homescenes
