// A button's click sound plays on clicks, and only while the component is enabled.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "SoundFixture.h"
#include "audio/PlaySoundOnClick.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "settings/BasicSettings.h"

namespace {

struct ClickCase {
    const char* name;
    int clicks;
    bool disabled;        // the component is switched off before the clicks
    bool reEnabled;       // ... and on again
    bool effectsOff;      // the player switched sound effects off
    int playing;          // effect players sounding afterwards
};
// GoogleTest finds this function by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class ClickTest : public soundtest::SoundTest, public ::testing::WithParamInterface<ClickCase> {
protected:
    // Each reference is checked before use, as it may no longer point to a player. The count is
    // exact only while no frames pass after the clicks, because short clips end on their own.
    static int Playing() {
        const auto& players = SoundManager::Instance().SfxAudioSources();
        return static_cast<int>(std::ranges::count_if(players, [](const auto& p) { return p.Get() && p->isPlaying(); }));
    }
};

TEST_P(ClickTest, PlaysOnClickOnly) {
    const ClickCase& c = GetParam();
    // The setting is changed before any click, and the fixture clears all preferences afterwards,
    // so it does not reach the next case.
    if (c.effectsOff) BasicSettings::SetSoundEffectsEnable(false);
    engine::GameObject& o = Scenes().ActiveScene()->CreateObject("PlayButton");
    auto& button = o.AddComponent<engine::Button>();
    auto& sound = o.AddComponent<PlaySoundOnClick>();
    sound.effectTpPlay = SoundManager::Effect::WordFound;
    // The order of these two lines matters: with both flags set the component is switched off and
    // then on, and must end up listening once.
    if (c.disabled) sound.SetEnabled(false);
    if (c.reEnabled) sound.SetEnabled(true);
    Frames(2);
    // The presses fall in the same frame, so the first sound is still playing when the second
    // starts and two clicks need two players.
    for (int i = 0; i < c.clicks; ++i) button.Press();
    EXPECT_EQ(Playing(), c.playing);
    if (c.playing > 0) {
        // Compares clip pointers, which works because loading the same path again gives the same
        // clip. The first sound takes player 0.
        EXPECT_EQ(SoundManager::Instance().SfxAudioSources()[0]->clip(), engine::AudioClip::Load("SFX/WordFound"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickTest,
    ::testing::Values(ClickCase{"NoClickNoSound", 0, false, false, false, 0},
                      ClickCase{"OneClickOneSound", 1, false, false, false, 1},
                      ClickCase{"EachClickItsOwnPlayer", 2, false, false, false, 2},
                      ClickCase{"DisabledStaysSilent", 1, true, false, false, 0},
                      // Enabling again subscribes once: one click, one sound.
                      ClickCase{"ReEnabledPlaysOncePerClick", 1, true, true, false, 1},
                      ClickCase{"EffectsSwitchedOff", 1, false, false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the parameterized fixture as a plain one, so GetParam must not be called here. The
// component has to bring its own button, and it plays its default effect.
TEST_F(ClickTest, AnObjectWithoutButtonGetsOne) {
    engine::GameObject& o = Scenes().ActiveScene()->CreateObject("Bare");
    o.AddComponent<PlaySoundOnClick>();
    engine::Button* button = o.GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->Press();
    EXPECT_EQ(Playing(), 1);
}

TEST_F(ClickTest, DestroyedComponentLeavesTheButtonSilent) {
    engine::GameObject& o = Scenes().ActiveScene()->CreateObject("PlayButton");
    auto& button = o.AddComponent<engine::Button>();
    // Destruction takes effect with the next frame, so one must pass before the press. The button
    // itself stays and can still be pressed.
    engine::Destroy(&o.AddComponent<PlaySoundOnClick>());
    Frames(1);
    button.Press();
    EXPECT_EQ(Playing(), 0);
}

}  // namespace
