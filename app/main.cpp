// letterloom: the game. With --headless it runs without a window or audio
// device on a fixed 1/60 s step; --control and --script drive it line by line.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "DiagnosticScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/automation/AutomationHooks.h"
#include "engine/automation/AutomationSession.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/time/Task.h"
#include "services/AnalyticsClient.h"
#include "services/AnalyticsSupport.h"

namespace {

engine::CommandLine MakeOptions() {
    engine::CommandLine cl;
    cl.Add("help", "show this help and exit");
    cl.Add("version", "print the version and exit");
    cl.Add("headless", "run without a window or audio device, fixed 1/60 s frames");
    cl.Add("control", "read automation commands on standard input (see docs/automation.md)");
    cl.Add("script", "run automation commands from a file", "FILE");
    cl.Add("frames", "headless without control: run this many frames, then quit", "N");
    cl.Add("scene", "first scene to open", "NAME");
    cl.Add("seed", "seed of the game's randomness", "N");
    cl.Add("data-dir", "folder for saves and preferences", "DIR");
    cl.Add("assets", "folder of the built-in resources", "DIR");
    cl.Add("window", "window size in pixels (default 540x960)", "WxH");
    cl.Add("screen", "headless screen size in pixels (default 1080x1920)", "WxH");
    cl.Add("mute", "no sound (headless runs are always silent)");
    cl.Add("log-level", "debug, info, warning, error or off", "LEVEL");
    cl.Add("analytics-url", "also post analytics events to this http(s) collector", "URL");
    cl.Add("no-analytics-consent", "refuse analytics consent: no event is stored or sent");
    return cl;
}

int RunCommands(std::istream& in) {
    engine::AutomationSession session;
    const int errors = session.Run(in, std::cout);
    return errors == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    engine::CommandLine options = MakeOptions();
    if (!options.Parse(argc, argv)) {
        std::fprintf(stderr, "letterloom: %s\n%s", options.error().c_str(), options.Help("letterloom").c_str());
        return 2;
    }
    if (options.Has("help")) {
        std::fputs(options.Help("letterloom").c_str(), stdout);
        return 0;
    }
    engine::Application& app = engine::Application::Instance();
    if (options.Has("version")) {
        std::printf("letterloom %s\n", LETTERLOOM_VERSION);
        return 0;
    }
    if (auto level = options.Value("log-level")) {
        engine::LogLevel parsed;
        if (!engine::Log::ParseLevel(*level, parsed)) {
            std::fprintf(stderr, "letterloom: unknown log level %s\n", level->c_str());
            return 2;
        }
        engine::Log::SetLevel(parsed);
    }
    if (auto seed = options.Value("seed")) {
        try {
            engine::Random::Shared().Seed(std::stoull(*seed));
        } catch (const std::exception&) {
            std::fprintf(stderr, "letterloom: --seed takes a whole number\n");
            return 2;
        }
    }

    if (auto dir = options.Value("data-dir")) {
        if (!engine::DataFolder::Set(*dir)) {
            std::fprintf(stderr, "letterloom: cannot use %s as the data folder\n", dir->c_str());
            return 2;
        }
        engine::Preferences::ReopenShared();
    }
    if (auto assets = options.Value("assets")) engine::Resources::SetRoot(*assets);

    auto analytics = std::make_unique<AnalyticsClient>();
    analytics->SetConsentGranted(!options.Has("no-analytics-consent"));
    if (auto url = options.Value("analytics-url"); url && !analytics->SetCollectorUrl(*url)) {
        std::fprintf(stderr, "letterloom: --analytics-url takes an http:// or https:// address\n");
        return 2;
    }
    AnalyticsSupport::UseService(std::move(analytics));

    // Preferences are written as they change; a failed write is retried once a frame.
    app.AddSystem(engine::FramePhase::EndOfFrame, "preferences", [] {
        auto& prefs = engine::Preferences::Shared();
        if (prefs.HasUnsavedChanges()) prefs.Save();
    });
    engine::AutomationHooks::Shared().preferences = [] { return nlohmann::json(engine::Preferences::Shared().Snapshot()); };

    RegisterDiagnosticScene();
    app.SetHeadless(true);  // the window backend comes with the UI layer
    // Headless runs have no audio device; sounds still take their time, silently.
    engine::AudioDevice::Instance().Open({.mute = app.Headless() || options.Has("mute")});

    const std::string first = options.Value("scene").value_or("Diagnostics");
    if (!engine::SceneManager::Instance().LoadSceneNow(first)) {
        std::fprintf(stderr, "letterloom: no scene named %s\n", first.c_str());
        return 2;
    }

    int status = 0;
    if (auto script = options.Value("script")) {
        std::ifstream file(*script);
        if (!file) {
            std::fprintf(stderr, "letterloom: cannot read %s\n", script->c_str());
            return 2;
        }
        status = RunCommands(file);
    } else if (options.Has("control")) {
        status = RunCommands(std::cin);
    } else {
        int frames = 60;
        if (auto n = options.Value("frames")) frames = std::max(0, std::atoi(n->c_str()));
        app.StepFrames(frames);
    }

    app.quitting.Raise();
    engine::Preferences::Shared().Save();
    engine::SceneManager::Instance().Reset();
    engine::tasks::Shutdown();
    AnalyticsSupport::UseService(nullptr);  // sends what is still queued
    engine::AudioDevice::Instance().Close();
    return status;
}
