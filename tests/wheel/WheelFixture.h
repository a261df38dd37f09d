/*
 * Builds a wheel in a scene of its own and lets a test drive it by hand. A test calls MakeWheel,
 * hooks its callbacks, asks for a spin, then moves time on with Frame or Seconds and reads the
 * disc. The scene manager, application, audio device and generator are shared by the whole
 * process, so SetUp and TearDown put them back around each test.
 */
#pragma once
// A headless screen whose canvas holds the standard wheel, with pieces of
// the given chances ("P0", "P1", ... worth 0, 1, ...), started, and the
// wheel's generator seeded so every run draws the same prizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "support/HeadlessScreen.h"
#include "wheel/WheelOfLuck.h"
#include "wheel/WheelOfLuckLayout.h"
#include "wheel/WheelRandom.h"

namespace wheeltest {

using PelmorGames::PickerWheelUI::WheelOfLuck;
using PelmorGames::PickerWheelUI::WheelPiece;

inline std::vector<WheelPiece> PiecesWithChances(const std::vector<float>& chances) {
    std::vector<WheelPiece> pieces;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        WheelPiece p;
        p.Label = "P" + std::to_string(i);
        p.Amount = static_cast<std::int32_t>(i);
        p.Sign = "+";
        p.Chance = chances[i];
        pieces.push_back(p);
    }
    return pieces;
}

class WheelTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetHeadlessScreen();
        engine::AudioDevice::Instance().Open({.mute = true});
        PelmorGames::PickerWheelUI::WheelRandom::Seed(20270102);
    }
    void TearDown() override {
        engine::SceneManager::Instance().Reset();
        engine::Application::Instance().ResetForTests();
    }

    WheelOfLuck& MakeWheel(const std::vector<float>& chances) { return MakeWheel(PiecesWithChances(chances)); }
    WheelOfLuck& MakeWheel(std::vector<WheelPiece> pieces) {
        engine::Ref<WheelOfLuck> made;
        // The builder holds references to locals of this function, which works because the scene
        // is loaded before it returns; loading "WheelTest" again later would read dead variables.
        engine::SceneManager::Instance().Register("WheelTest", [&made, &pieces](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
            WheelOfLuck& wheel = PelmorGames::PickerWheelUI::wheellayout::BuildWheelOfLuck(canvas);
            // Set before the first frame, so the wheel starts with these pieces and not the ones
            // the layout gave it.
            wheel.wheelPieces = pieces;
            made = &wheel;
        });
        engine::SceneManager::Instance().LoadSceneNow("WheelTest");
        Frame();
        // The scene owns the wheel, so the reference ends with the scene.
        return *made;
    }

    static void Frame() { engine::Application::Instance().Step(engine::Application::kFixedStep); }
    static void Seconds(double s) { engine::Application::Instance().StepSeconds(s); }
    // The raw angle, which can lie whole turns outside 0 to 360; wrap it with NormalisedAngle
    // before comparing positions.
    static float DiscAngle(const WheelOfLuck& wheel) { return wheel.wheelCircle->transform().localRotation(); }
};

}  // namespace wheeltest
