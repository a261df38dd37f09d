/*
 * Gives reward tests a scene they can step frame by frame and puts the shared state back
 * afterwards. SetUp remembers the folder, the coins, both kinds of hints and the economy; TearDown
 * returns them. It loads no scene, so a test calls LoadScene before Find, then moves time with
 * Frame, Frames or Seconds. SavedCoins reads the result from disk, which tells a credit that was
 * saved from one held in memory.
 */
#pragma once
// A headless 1080 x 1920 screen with a "Canvas" scene, the popup and coin
// templates registered, a clean data folder and preferences, and the shared
// player record's coins and economy put back after each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "locale/CurrentLanguage.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "scenes/popups/PopupTemplates.h"
#include "support/HeadlessScreen.h"
#include "support/TempFolder.h"

namespace rewardstest {

// One fixed step of the application, so a test runs through the same frames however fast the
// machine is.
inline constexpr float kFrame = engine::Application::kFixedStep;

class RewardsTest : public ::testing::Test {
protected:
    // The previous folder is noted before the switch, and the language is fixed so that texts do
    // not depend on an earlier test.
    void SetUp() override {
        testsupport::ResetHeadlessScreen();
        CurrentLanguage::Set(LangCode::EN);
        previousData_ = engine::DataFolder::Root();
        engine::DataFolder::Set(data_.Path());
        engine::Preferences::Shared().DeleteAll();
        GameData& data = GameData::Shared();
        coins_ = data.Wallet().Coins();
        hints_ = data.Wallet().NumberOfHints();
        freezes_ = data.Wallet().NumberOfFreezeHints();
        economy_ = data.Economy();
        RegisterPopupTemplates();
    }
    // Waits for saves while the temporary folder is still set, and resets the application before
    // the old values return. The folder is switched last, after the steps that touch the record
    // and the preferences.
    void TearDown() override {
        GameDataUtility::WaitForSaves();
        engine::Application::Instance().ResetForTests();
        GameData& data = GameData::Shared();
        data.Wallet().SetCoins(coins_);
        data.Wallet().SetNumberOfHints(hints_);
        data.Wallet().SetNumberOfFreezeHints(freezes_);
        data.SetEconomy(economy_);
        engine::Preferences::Shared().DeleteAll();
        engine::DataFolder::Set(previousData_);
    }

    // A scene with a canvas and whatever `build` adds under it.
    static void LoadScene(const std::string& name, const std::function<void(engine::GameObject& canvas)>& build = {}) {
        // `build` is captured by copy, because the registered builder can outlive the argument
        // passed in.
        engine::SceneManager::Instance().Register(name, [build](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("Canvas");
            root.AddComponent<engine::Canvas>();
            auto& scaler = root.AddComponent<engine::CanvasScaler>();
            scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
            // The reference equals the headless screen, so the scale is 1 and a position such as
            // {0, 700} is in screen pixels.
            scaler.SetReferenceResolution({1080, 1920});
            if (build) build(root);
        });
        engine::SceneManager::Instance().LoadSceneNow(name);
    }

    static void Frame() { engine::Application::Instance().Step(kFrame); }
    static void Frames(int n) { engine::Application::Instance().StepFrames(n); }
    static void Seconds(double s) { engine::Application::Instance().StepSeconds(s); }
    static engine::GameObject* Find(const std::string& path) {
        return engine::SceneManager::Instance().ActiveScene()->FindByPath(path);
    }

    // The coins written in "gamedata.json" (-1 when there is no file).
    static int SavedCoins() {
        // A save may still be under way after a credit, so reading without this wait could see the
        // old coins. -1 is also the answer when the file has no "_coins".
        GameDataUtility::WaitForSaves();
        const auto text = engine::ReadTextFile(GameDataUtility::GameDataPath());
        if (!text) return -1;
        return nlohmann::json::parse(*text, nullptr, false).value("_coins", -1);
    }

    static void SetGift(std::int32_t coins) {
        // Works on a copy and sets it back, so the other economy values keep what they had.
        EconomySettings economy = GameData::Shared().Economy();
        economy.NumberOfcoinsInsideTheEndOfTheLevelGift = coins;
        GameData::Shared().SetEconomy(economy);
    }

private:
    // Lives as long as the fixture object, so the folder is still there while TearDown finishes
    // the saves.
    testsupport::TempFolder data_;
    std::filesystem::path previousData_;
    std::int32_t coins_ = 0, hints_ = 0, freezes_ = 0;
    EconomySettings economy_;
};

}  // namespace rewardstest
