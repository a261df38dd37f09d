// The automation protocol's lines, run on a headless game that has launched
// into its first level, as `letterloom --headless --control` runs them. A
// frame that breaks while a line runs is a finding; so is any crash.
//
// Lines that write files where the input says (screenshot), end the session
// (quit) or ask for minutes of frames are left out: they do what they are
// asked, and a fuzzer would only spend its time on them.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "boot/GameStartUpConfiguration.h"
#include "engine/app/Application.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/LaunchSteps.h"
#include "engine/app/Window.h"
#include "engine/audio/AudioDevice.h"
#include "engine/automation/AutomationBridge.h"
#include "engine/automation/AutomationSession.h"
#include "engine/core/SceneManager.h"
#include "progress/Constants.h"
#include "progress/GameLaunch.h"
#include "scenes/Scenes.h"

namespace {

constexpr std::size_t kMaxLines = 32;
constexpr double kMaxNumber = 120;  // frames, seconds or drag steps a line may ask for

void LaunchOnce();

}  // namespace

// The screen is left to the end of the process on purpose (held here, so it is
// not a leak): shutting it down at exit would run after the registries it clears.
engine::Headless* gScreen = nullptr;

namespace {

void LaunchOnce() {
    static const bool launched = [] {
        fuzzsupport::Initialise();
        gScreen = engine::Headless::Create(540, 960).release();
        engine::Application::Instance().SetHeadless(true);
        engine::InstallEngineSystems();
        engine::InstallAutomationBridge();
        engine::AudioDevice::Instance().Open({.mute = true});
        engine::LaunchSteps::Add("launch sequence", GameStartUpConfiguration::GameStartUpInitialization);
        RegisterGameScenes();
        return GameLaunch::RunStepsThenLoad(Constants::GAME_SCENE);
    }();
    (void)launched;
}

bool Runnable(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "screenshot" || command == "quit") return false;
    for (std::string word; words >> word;) {
        double number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error == std::errc() && end != word.data() && (number > kMaxNumber || number != number)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each input plays from a fresh first scene, and leaves none behind: a scene
    // alive at exit would outlive the shared records and registries it uses.
    static bool first = true;
    if (!std::exchange(first, false)) engine::SceneManager::Instance().LoadSceneNow(Constants::GAME_SCENE);
    LaunchOnce();
    engine::AutomationSession session;
    std::istringstream lines{std::string(fuzzsupport::AsText(data, size))};
    std::size_t run = 0;
    for (std::string line; run < kMaxLines && std::getline(lines, line); ++run) {
        if (!Runnable(line)) continue;
        const nlohmann::json answer = session.Execute(line);
        const std::string shown = engine::AutomationSession::AnswerLine(answer);
        if (std::getenv("FUZZ_DEBUG")) std::fprintf(stderr, "%s -> %.200s\n", line.c_str(), shown.c_str());
    }
    engine::SceneManager::Instance().Reset();
    return 0;
}
