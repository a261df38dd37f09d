// letterloom: the game. It opens a window unless told to run headless;
// headless runs have no window or audio device and a fixed 1/60 s step, and
// --control or --script drive them line by line (docs/automation.md); with
// --window those commands drive a window instead, every frame drawn.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "AppOptions.h"
#include "ads/AdMobInitialization.h"
#include "ads/network/AdNetworkService.h"
#include "boot/GameStartUpConfiguration.h"
#include "engine/app/Application.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/LaunchSteps.h"
#include "engine/app/Window.h"
#include "engine/audio/AudioDevice.h"
#include "engine/automation/AutomationBridge.h"
#include "engine/automation/AutomationHooks.h"
#include "engine/automation/AutomationSession.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/RecordFile.h"
#include "engine/time/Task.h"
#include "engine/ui/UiSystem.h"
#include "locale/LangCode.h"
#include "locale/LocalisationManager.h"
#include "play/FailureSaveUtility.h"
#include "progress/Category.h"
#include "progress/CategoryUtility.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "progress/GameLaunch.h"
#include "progress/GameplayData.h"
#include "scenes/Scenes.h"
#include "engine/platform/Process.h"
#include "services/AnalyticsSupport.h"
#include "services/DesktopLocalNotifications.h"
#include "services/FreedesktopNotifier.h"
#include "services/LocalNotificationManager.h"

namespace {

int RunCommands(std::istream& in) {
    engine::AutomationSession session;
    return session.Run(in, std::cout) == 0 ? 0 : 1;
}

// Insets from the left, top, right and bottom edges; kept as insets so a
// resized window keeps its simulated notch.
void ApplySafeArea(const engine::CommandLine& options) {
    auto text = options.Value("safe-area");
    if (!text) return;
    const auto insets = *engine::CommandLine::ParseIntList(*text, 4);
    engine::Display::SetSafeAreaInsets({.left = insets[0], .top = insets[1], .right = insets[2], .bottom = insets[3]});
}

// What the game's data folder option hands on to the programs it starts.
std::vector<std::string> DataFolderArguments(const engine::CommandLine& options) {
    if (auto folder = options.Value("data-dir")) return {"--data-dir", *folder};
    return {};
}

// The reminder's own run (a per-user timer starts it): the notification on
// the desktop, then the game when the player clicks it. No window, no engine.
int RunReminder(const engine::CommandLine& options) {
    constexpr std::chrono::hours kWaitForClick{12};
    const std::string title = options.Value("remind").value_or("");
    const std::string text = options.Value("remind-text").value_or("");
    const auto outcome = FreedesktopNotifier::ShowAndWait(title, text, "letterloom", kWaitForClick);
    if (outcome == FreedesktopNotifier::Outcome::Failed) return 1;
    if (outcome != FreedesktopNotifier::Outcome::Clicked) return 0;
    std::vector<std::string> game{engine::Process::SelfPath(), DesktopLocalNotifications::kOpenedOption};
    for (std::string& argument : DataFolderArguments(options)) game.push_back(std::move(argument));
    return engine::Process::Start(game) ? 0 : 1;
}

// Reminders go through the desktop in a window; a headless run only keeps them.
void UseDesktopReminders(const engine::CommandLine& options) {
    auto desktop = std::make_unique<DesktopLocalNotifications>(engine::Process::SelfPath(), DataFolderArguments(options));
    desktop->SetOpenedByNotification(options.Has("opened-by-notification"));
    LocalNotificationManager::Use(std::move(desktop));
}

void Shutdown() {
    engine::Application::Instance().quitting.Raise();
    engine::Preferences::Shared().Save();
    engine::SceneManager::Instance().Reset();  // the scene's progress keeper saves as it goes
    engine::FinishRecordWrites();               // every save is on disk before the process ends
    engine::tasks::Shutdown();
    AnalyticsSupport::UseService(nullptr);  // sends what is still queued
    AdNetworkService::Use(nullptr);         // its thread ends before the engine does
    LocalNotificationManager::Use(nullptr);
    engine::AudioDevice::Instance().Close();
    engine::ui::Shutdown();
}

// One line for bench/first_frame.sh: the wall-clock time of the first present
// (its launcher subtracts the time it started the process) and the time since main.
void ReportFirstFrame(const engine::Window& window, std::chrono::system_clock::time_point mainEntered) {
    const auto presented = window.firstPresented();
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(presented.time_since_epoch());
    const double sinceMain = std::chrono::duration<double, std::milli>(presented - mainEntered).count();
    std::printf("first-frame unix_ns=%lld since_main_ms=%.1f\n", static_cast<long long>(sinceEpoch.count()), sinceMain);
    std::fflush(stdout);
}

int RunLetterloom(int argc, char** argv) {
    const auto mainEntered = std::chrono::system_clock::now();
    engine::CommandLine options = MakeAppOptions();
    if (!options.Parse(argc, argv)) {
        std::fprintf(stderr, "letterloom: %s\n\n%s", options.error().c_str(), options.Help("letterloom").c_str());
        return 2;
    }
    if (options.Has("help")) {
        std::fputs(options.Help("letterloom").c_str(), stdout);
        return 0;
    }
    if (options.Has("version")) {
        std::printf("letterloom %s\n", LETTERLOOM_VERSION);
        return 0;
    }
    if (options.Has("remind")) return RunReminder(options);
    if (auto error = ApplyProcessOptions(options)) {
        std::fprintf(stderr, "letterloom: %s\n", error->c_str());
        return 2;
    }

    engine::Application& app = engine::Application::Instance();
    engine::InstallEngineSystems();
    app.AddSystem(engine::FramePhase::EndOfFrame, "preferences", [framesToWait = std::make_shared<int>(0)] {
        // Preferences are written as they change; a failed write is retried about once a
        // second (60 frames), not every frame: on a full disk that would be a write attempt
        // and an error line 60 times a second for as long as the game runs.
        constexpr int kFramesBetweenRetries = 60;
        auto& prefs = engine::Preferences::Shared();
        if (!prefs.HasUnsavedChanges()) {
            *framesToWait = 0;
            return;
        }
        if (*framesToWait > 0) {
            --*framesToWait;
            return;
        }
        if (!prefs.Save()) *framesToWait = kFramesBetweenRetries;
    });
    engine::AutomationHooks::Shared().preferences = [] { return nlohmann::json(engine::Preferences::Shared().Snapshot()); };
    engine::InstallAutomationBridge();
    // `records` in the automation protocol: the shared records as they are in memory.
    engine::AutomationHooks::Shared().dumps["gamedata"] = [] { return nlohmann::json(GameData::Shared().ToJson()); };
    engine::AutomationHooks::Shared().dumps["level"] = [] { return nlohmann::json(GameplayData::Shared().ToJson()); };
    // The selected category with its name (null when none is selected).
    engine::AutomationHooks::Shared().dumps["category"] = [] {
        const Category* category = GameData::Shared().Modes().currentSelectedCategory();
        if (!category) return nlohmann::json();
        nlohmann::json out = nlohmann::json(category->ToJson());
        out["name"] = category->name();
        return out;
    };

    if (options.Has("report-frames")) {
        // Frames drawn per wall-clock second: only frames that are stepped reach the end of a frame.
        struct Count {
            int frames = 0;
            std::chrono::steady_clock::time_point second = std::chrono::steady_clock::now();
        };
        app.AddSystem(engine::FramePhase::EndOfFrame, "frame report", [count = std::make_shared<Count>()] {
            ++count->frames;
            const auto now = std::chrono::steady_clock::now();
            if (now - count->second < std::chrono::seconds(1)) return;
            const engine::Renderer* renderer = engine::ui::PresentingRenderer();
            std::printf("frames %d textures %d texture_kb %zu\n", count->frames,
                        renderer ? renderer->stats().cachedTextures : 0,
                        renderer ? renderer->stats().cachedTextureBytes / 1024 : 0);
            std::fflush(stdout);
            count->frames = 0;
            count->second = now;
        });
    }
    // A session of commands runs headless unless it names a window: then its
    // frames are drawn and presented there (bench/ten_levels_memory.sh).
    const bool commands = options.Has("control") || options.Has("script");
    const bool headless = options.Has("headless") || (commands && !options.Has("window"));
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Headless> screen;
    if (!headless) {
        engine::WindowOptions windowOptions;
        if (auto size = options.Value("window")) std::tie(windowOptions.width, windowOptions.height) = *engine::CommandLine::ParseSize(*size);
        window = engine::Window::Create(windowOptions);
        if (!window) std::fprintf(stderr, "letterloom: no window could be opened; running headless\n");
    }
    if (!window) {
        auto [w, h] = engine::CommandLine::ParseSize(options.Value("screen").value_or("1080x1920")).value();
        screen = engine::Headless::Create(w, h);
    }
    app.SetHeadless(!window);
    if (window) UseDesktopReminders(options);
    ApplySafeArea(options);
    // Headless runs have no audio device; sounds still take their time, silently.
    // A window's device opens on a thread of its own: the drivers' start is
    // no part of the wait for the first frame.
    engine::AudioDevice::Instance().OpenInBackground({.mute = app.Headless() || options.Has("mute")});
    app.AddSystem(engine::FramePhase::Input, "audio device", [] { engine::AudioDevice::Instance().Update(); });

    engine::LaunchSteps::Add("launch sequence", GameStartUpConfiguration::GameStartUpInitialization);
    engine::LaunchSteps::Add("advertising start-up", AdMobInitialization::AdMobInitializer);
    // After the launch sequence has chosen English, before the first scene:
    // lets a session (an automation run) play the Italian texts and levels.
    if (const std::optional<LangCode> language = LaunchLanguage(options))
        engine::LaunchSteps::Add("language from the command line",
                                 [language = *language] { LocalisationManager::SetCurrentLanguage(language); });
    // --category NAME: that category is selected once the player record is read.
    if (auto name = options.Value("category"))
        engine::LaunchSteps::Add("category from the command line", [name = *name] {
            if (Category* category = CategoryUtility::Find(name)) CategoryUtility::Select(category);
            else std::fprintf(stderr, "letterloom: no category named %s\n", name.c_str());
        });
    // `category NAME` in the automation protocol selects a category (then `load GameCategoryScene`).
    engine::AutomationHooks::Shared().commands["category"] = {
        "category NAME", [](const std::vector<std::string>& args, nlohmann::json& answer) -> std::optional<std::string> {
            if (args.size() != 1) return "category takes the record name of one category";
            Category* category = CategoryUtility::Find(args[0]);
            if (!category) return "no category named " + args[0];
            CategoryUtility::Select(category);
            answer["category"] = category->name();
            answer["level"] = category->CurrentLevelIndex();
            return std::nullopt;
        }};
    // `lang it|en` in the automation protocol: the same for the rest of the session.
    engine::AutomationHooks::Shared().commands["lang"] = {
        "lang it|en", [](const std::vector<std::string>& args, nlohmann::json& answer) -> std::optional<std::string> {
            const std::optional<LangCode> language = args.size() == 1 ? ParseLangCodeAnyCase(args[0]) : std::nullopt;
            if (!language) return "lang takes it or en";
            LocalisationManager::SetCurrentLanguage(*language);
            answer["language"] = std::string(LangCodeName(*language));
            return std::nullopt;
        }};
    RegisterGameScenes();
    const std::string first = options.Value("scene").value_or(
        options.Has("category") ? Constants::GAME_CATEGORY_SCENE : Constants::HOME_SCENE);
    // The launch steps run before the first scene, so its initializer's repairs stand.
    if (!GameLaunch::RunStepsThenLoad(first)) {
        std::fprintf(stderr, "letterloom: no scene named %s\n", first.c_str());
        Shutdown();
        return 2;
    }

    if (window && commands) engine::AutomationHooks::Shared().step = [&window](float seconds) { window->StepDrawn(seconds); };
    int status = 0;
    if (auto script = options.Value("script")) {
        std::ifstream file(*script);
        if (file) status = RunCommands(file);
        else {
            std::fprintf(stderr, "letterloom: cannot read %s\n", script->c_str());
            status = 2;
        }
    } else if (options.Has("control")) {
        status = RunCommands(std::cin);
    } else if (window && options.Has("report-first-frame")) {
        while (window->framesDrawn() == 0 && !app.QuitRequested()) window->Turn(false);
        ReportFirstFrame(*window, mainEntered);
    } else if (window) {
        window->Run();
    } else {
        app.StepFrames(ParseFrameCount(options.Value("frames").value_or("60")).value_or(60));
    }
    engine::AutomationHooks::Shared().step = nullptr;
    window.reset();
    Shutdown();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Whatever breaks a frame ends here: logged, the progress saved, a non-zero exit.
    return engine::Application::Instance().RunGuarded([&] { return RunLetterloom(argc, argv); }, [] {
        FailureSaveUtility::SaveProgress();
        Shutdown();
    });
}
