#pragma once
// A clean engine with the audio open as headless runs open it (dummy driver
// or silent), the shipped assets, empty preferences and a loaded scene.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/storage/Preferences.h"
#include "support/EngineFixture.h"

namespace soundtest {

class SoundTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::Shared().DeleteAll();
        engine::AudioDevice::Instance().Open();
        EmptyScene();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::AudioDevice::Instance().Close();
        engine::AudioDevice::Instance().StopAll();  // voices timed without a mixer
        engine::AudioClip::ReleaseAll();
        engine::Preferences::Shared().DeleteAll();
    }

    // Frames until a clip of `seconds` has certainly finished.
    static int FramesToOutlast(double seconds) {
        return static_cast<int>(std::ceil(seconds / engine::Application::kFixedStep)) + 1;
    }
    static double ClipLength(const std::string& resource) {
        const auto clip = engine::AudioClip::Load(resource);
        return clip ? clip->length() : 0.0;
    }
};

}  // namespace soundtest
