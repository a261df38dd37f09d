/*
 * Plays the calendar screens for a test: it pins the clock to a day, loads scenes, steps frames
 * and turns object paths into taps, texts and cells. Construct the fixture first, save any stars
 * next and open the calendar last, so that the screen is built from those records. Almost all
 * helpers are static because they act on the application's shared scene, clock and input, so two
 * fixtures must not be alive at once. Lookups give null for a missing object, while the loading
 * and tapping helpers raise a test failure.
 */
#pragma once
// The calendar screen and the daily puzzle, played headless the way a player
// plays them: real taps at the screen centres of real cells and boxes, real
// frame stepping, a data folder of their own and the clock pinned to a day.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "calendar/CalendarDate.h"
#include "calendar/CalendarGamePlayData.h"
#include "calendar/Day.h"
#include "calendar/DayViewManager.h"
#include "calendar/Month.h"
#include "calendar/MonthlyRewards.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "locale/CurrentLanguage.h"
#include "progress/GameData.h"
#include "progress/GameplayData.h"
#include "scenes/Scenes.h"
#include "support/GridTestScene.h"
#include "support/FreshGame.h"
#include "ui/screen/CanvasHelper.h"

namespace calendarscene {

inline constexpr const char* kGrid = "Canvas/SafeArea/CalendarCard/DayGrid";
inline constexpr const char* kStarCount = "Canvas/SafeArea/GiftBar/StarCount/Label";

class CalendarSceneFixture {
public:
    // The member game_ is built before this body runs, so the calendar's records are reset and
    // reloaded within the new game and not the previous one. The day is pinned before any scene
    // can ask for it.
    CalendarSceneFixture(int year, int month, int day) {
        CalendarGamePlayData::Shared().Reset();
        MonthlyRewards::ReloadShared();
        PinToday(year, month, day);
    }
    // The scene goes first, then the calendar's records and the clock, then the rest (testsupport::FreshGame).
    ~CalendarSceneFixture() {
        // Called by hand because game_ is destroyed only after this body, and the scene must not
        // outlive the records and the pinned clock it reads.
        testsupport::FreshGame::CloseScene();
        engine::Clock::Unpin();
        CalendarGamePlayData::Shared().Reset();
        MonthlyRewards::ReloadShared();
    }
    CalendarSceneFixture(const CalendarSceneFixture&) = delete;
    CalendarSceneFixture& operator=(const CalendarSceneFixture&) = delete;

    // Noon of that local day, whatever the machine's zone.
    static void PinToday(int year, int month, int day) {
        engine::DateTime at;
        at.year = year;
        at.month = month;
        at.day = day;
        at.hour = 12;
        // The date is first pinned as noon UTC, and the local clock read at that moment gives the
        // zone's offset. Two hours east of UTC it reads 14:00, so the second pin goes to 10:00
        // UTC, which is noon there. Measuring on the day itself counts summer time in.
        const std::int64_t utcNoon = engine::Clock::FromUtc(at);
        engine::Clock::Pin(utcNoon);
        const std::int64_t offset = engine::Clock::FromUtc(engine::Clock::LocalNow()) - utcNoon;
        engine::Clock::Pin(utcNoon - offset);
    }

    static void Load(const char* scene) {
        // A fatal failure leaves just this function, so the calling test goes on after it.
        ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow(scene));
        Frames(2);
    }
    static void OpenCalendar() { Load("CalendarScene"); }
    static void Advance(double seconds) { engine::Application::Instance().StepSeconds(seconds); }
    static void Frames(int n) { engine::Application::Instance().StepFrames(n); }
    static std::string ActiveScene() { return engine::SceneManager::Instance().ActiveSceneName(); }

    static engine::GameObject* Find(const std::string& path) {
        engine::Scene* scene = engine::SceneManager::Instance().ActiveScene();
        return scene ? scene->FindByPath(path) : nullptr;
    }
    // Null for a day the shown month does not have.
    static DayViewManager* Cell(int day) {
        engine::GameObject* cell = Find(std::string(kGrid) + "/Day" + std::to_string(day));
        return cell ? cell->GetComponent<DayViewManager>() : nullptr;
    }
    // Cells before the 1st.
    static int BlankCells() {
        // Cells of the month just left can still hang in the grid, waiting to be destroyed. They
        // are skipped, or a turn of the page would count the blanks of two months.
        int n = 0;
        if (engine::GameObject* grid = Find(kGrid))
            for (const auto& child : grid->Children())
                if (!child->IsDestroyPending() && child->Name() == "EmptyDay") ++n;
        return n;
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* object = Find(path);
        engine::Label* label = object ? object->GetComponent<engine::Label>() : nullptr;
        // The marker tells a missing label from one that is there but empty.
        return label ? label->text() : "<no label>";
    }
    static void Tap(const std::string& path) {
        engine::GameObject* object = Find(path);
        ASSERT_TRUE(object) << path;
        Tap(*object);
    }
    static void Tap(const engine::GameObject& object) {
        const engine::Vec2 at = engine::ui::ScreenCenter(object);
        // Press and release go into separate frames, so the input sees a touch begin and then end,
        // and the last frame lets the tap take effect before the caller checks it.
        engine::Input::InjectTouch(engine::TouchPhase::Began, at);
        Frames(1);
        engine::Input::InjectTouch(engine::TouchPhase::Ended, at);
        Frames(1);
    }
    static void SaveStars(const CalendarDate& date, int stars) { ASSERT_TRUE(Day(date).SetStars(stars)); }
    static nlohmann::json ReadJson(const std::filesystem::path& path) {
        // A missing file becomes JSON null and broken text a discarded value, without an
        // exception; neither is an object.
        return nlohmann::json::parse(engine::ReadTextFile(path).value_or("null"), nullptr, false);
    }

    const std::filesystem::path& DataFolder() const { return game_.DataFolder(); }

private:
    testsupport::FreshGame game_;
};

}  // namespace calendarscene
