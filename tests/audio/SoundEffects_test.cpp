/*
 * Runs one test for each row of a table that pairs a sound effect with its clip and volume. Each
 * run checks the resource name, loads the clip from the shipped assets, plays the effect through
 * the sound manager and waits until it has ended. The fixture gives each run a fresh manager, so
 * the effect lands on player 0.
 */
#include <string>

#include "SoundFixture.h"
#include "audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace {

using Effect = SoundManager::Effect;

struct EffectCase {
    Effect effect;
    const char* name;
    // The name below "SFX/", without the folder.
    const char* resource;
    float volume;
};

// Effect and resource names are not always equal: ToggleSwitch shares PopupOpen with OpenPopup,
// and LetterSelected plays LetterSelect. ClosePopup alone plays at full volume. A new effect is
// tested only once it has a row here.
const EffectCase kEffects[] = {
    {Effect::OpenPopup, "OpenPopup", "PopupOpen", 0.65f},
    {Effect::ClosePopup, "ClosePopup", "PopupClose", 1.0f},
    {Effect::ToggleSwitch, "ToggleSwitch", "PopupOpen", 0.65f},
    {Effect::GenericButton, "GenericButton", "ButtonClick", 0.65f},
    {Effect::SpendMoney, "SpendMoney", "SpendMoney", 0.65f},
    {Effect::BubbleBurst, "BubbleBurst", "BubbleBurst", 0.65f},
    {Effect::WordFound, "WordFound", "WordFound", 0.65f},
    {Effect::Ding, "Ding", "Ding", 0.65f},
    {Effect::ButtonClickDing, "ButtonClickDing", "ButtonClickDing", 0.65f},
    {Effect::WinGame, "WinGame", "WinGame", 0.65f},
    {Effect::WinGameLong, "WinGameLong", "WinGameLong", 0.65f},
    {Effect::CoinCollect, "CoinCollect", "CoinCollect", 0.65f},
    {Effect::LetterSelected, "LetterSelected", "LetterSelect", 0.65f},
    {Effect::MatchFound, "MatchFound", "MatchFound", 0.65f},
    {Effect::WrongWord, "WrongWord", "WrongWord", 0.65f},
    {Effect::BubbleBurst2, "BubbleBurst2", "BubbleBurst2", 0.65f},
    {Effect::GameOver, "GameOver", "GameOver", 0.65f},
    {Effect::GameReward, "GameReward", "GameReward", 0.65f},
    {Effect::BigWinFanfare, "BigWinFanfare", "BigWinFanfare", 0.65f},
    {Effect::WinFireworks, "WinFireworks", "WinFireworks", 0.65f},
    {Effect::Wrong, "Wrong", "Wrong", 0.65f},
};

// Shows the effect's name in failure messages.
void PrintTo(const EffectCase& c, std::ostream* out) { *out << c.name; }

class SoundEffectTest : public soundtest::SoundTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(SoundEffectTest, PlaysItsShippedClipAtItsVolume) {
    const EffectCase& c = GetParam();
    EXPECT_EQ(SoundManager::EffectResourceName(c.effect), c.resource);

    const std::string path = std::string("SFX/") + c.resource;
    const auto clip = engine::AudioClip::Load(path);
    ASSERT_NE(clip, nullptr) << path << " must ship with the game";
    EXPECT_GT(clip->length(), 0.0);

    SoundManager& manager = SoundManager::Instance();
    // Stops here if the effect did not start, since the checks below read player 0.
    ASSERT_EQ(manager.PlaySFX(c.effect), 0);
    const engine::AudioSource& player = *manager.SfxAudioSources()[0].Get();
    EXPECT_EQ(player.clip(), clip);
    EXPECT_FLOAT_EQ(player.volume(), c.volume);
    EXPECT_FALSE(player.loop());
    EXPECT_TRUE(player.isPlaying());
    // The frame count is rounded up and one is added: a clip lasting 2.5 steps gets 3 + 1 = 4
    // frames. A looping clip would still be playing then.
    Frames(FramesToOutlast(clip->length()));
    EXPECT_FALSE(player.isPlaying()) << "an effect plays once";
}

INSTANTIATE_TEST_SUITE_P(EveryEffect, SoundEffectTest, ::testing::ValuesIn(kEffects),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
