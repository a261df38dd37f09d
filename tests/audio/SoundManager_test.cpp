/*
 * Checks the sound manager itself: that it is built on first use, outlives scene loads, and hands
 * effects to a fixed set of players. PlaySFX returns the index of the player it took, the lowest
 * one that is free, or -1 when nothing was played, and most tests read the manager's choices from
 * that number. Because Instance creates the manager, IsCreated has to be asked first wherever its
 * absence matters. Clips run on engine frames, so effects requested without a frame in between
 * overlap.
 */
#include <nlohmann/json.hpp>

#include "SoundFixture.h"
#include "audio/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "settings/BasicSettings.h"

namespace {

using Effect = SoundManager::Effect;
using soundtest::SoundTest;

class SoundManagerTest : public SoundTest {
protected:
    // An index outside the player list throws instead of reading past its end.
    static engine::AudioSource& Player(int i) { return *SoundManager::Instance().SfxAudioSources().at(i).Get(); }
    // Counts effect players only. Music has its own player and is never included.
    static int BusyPlayers() {
        int busy = 0;
        for (const auto& ref : SoundManager::Instance().SfxAudioSources()) busy += ref.Get()->isPlaying() ? 1 : 0;
        return busy;
    }
};

TEST_F(SoundManagerTest, FirstUseBuildsAPersistentManagerWithItsPlayers) {
    EXPECT_FALSE(SoundManager::IsCreated());
    SoundManager& manager = SoundManager::Instance();
    EXPECT_TRUE(SoundManager::IsCreated());
    EXPECT_EQ(&SoundManager::Instance(), &manager);

    engine::GameObject& owner = manager.gameObject();
    EXPECT_EQ(owner.Name(), "SoundManager");
    EXPECT_EQ(&owner.GetScene(), &Scenes().PersistentScene());
    const engine::Vec3 position = owner.transform().position();
    EXPECT_EQ(position.x, 0.0f);
    EXPECT_EQ(position.y, 0.0f);

    ASSERT_EQ(manager.SfxAudioSources().size(), static_cast<std::size_t>(SoundManager::MAX_PARALLER_SOUNDS));
    for (int i = 0; i < SoundManager::MAX_PARALLER_SOUNDS; ++i) {
        const engine::AudioSource& source = Player(i);
        EXPECT_EQ(source.gameObject().Name(), "SFXSource" + std::to_string(i));
        EXPECT_FALSE(source.loop());
        EXPECT_FLOAT_EQ(source.volume(), 0.7f);
        EXPECT_FALSE(source.isPlaying());
    }
    const engine::MusicPlayer* music = manager.MusicAudioSource();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->gameObject().Name(), "MusicSource");
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    EXPECT_EQ(manager.CurrentMusic(), SoundManager::Music::None);

    // The first use has already set the manager up. Its children are the effect players plus one
    // for music, and that number must not grow.
    manager.Initialize();
    EXPECT_EQ(owner.ChildCount(), static_cast<std::size_t>(SoundManager::MAX_PARALLER_SOUNDS + 1))
        << "a second Initialize makes no further players";
}

TEST_F(SoundManagerTest, SurvivesSceneLoadsAndIsMadeAgainAfterDestruction) {
    SoundManager* first = &SoundManager::Instance();
    LoadScene("Other", [](engine::Scene&) {});
    Frames(1);
    EXPECT_EQ(&SoundManager::Instance(), first);

    // Destroys the whole object, and with the next frame the manager counts as gone. From then on
    // `first` must not be used.
    engine::Destroy(&first->gameObject());
    Frames(1);
    EXPECT_FALSE(SoundManager::IsCreated());
    SoundManager& second = SoundManager::Instance();
    EXPECT_EQ(second.SfxAudioSources().size(), static_cast<std::size_t>(SoundManager::MAX_PARALLER_SOUNDS));
    // The search by name must find the new manager, not a leftover of the old one.
    EXPECT_EQ(engine::GameObject::Find("SoundManager"), &second.gameObject());
}

TEST_F(SoundManagerTest, EffectsSwitchedOffPlayNothing) {
    BasicSettings::SetSoundEffectsEnable(false);
    // The loop relies on Wrong being the last effect. An effect added after it would not be
    // covered.
    for (int value = 0; value <= static_cast<int>(Effect::Wrong); ++value)
        EXPECT_EQ(SoundManager::Instance().PlaySFX(static_cast<Effect>(value)), -1) << "effect " << value;
    EXPECT_EQ(BusyPlayers(), 0);
    EXPECT_EQ(engine::AudioDevice::Instance().BusyChannels(), 0);

    BasicSettings::SetSoundEffectsEnable(true);
    // Index 0 also shows that the refused requests did not occupy any player.
    EXPECT_EQ(SoundManager::Instance().PlaySFX(Effect::Ding), 0);
}

TEST_F(SoundManagerTest, ValuesWithoutAResourcePlayNothing) {
    // An enumeration can be given any number by a cast, so values below and above the known
    // effects must be refused without reaching a player.
    for (int value : {-1, 21, 1000}) {
        EXPECT_EQ(SoundManager::Instance().PlaySFX(static_cast<Effect>(value)), -1) << "value " << value;
        EXPECT_TRUE(SoundManager::EffectResourceName(static_cast<Effect>(value)).empty());
    }
    EXPECT_EQ(BusyPlayers(), 0);
}

TEST_F(SoundManagerTest, EffectsOfOneFrameTakeSuccessivePlayersThatAreReusedOnceFree) {
    SoundManager& manager = SoundManager::Instance();
    // The test needs the first clip to end while the second is still playing, so it checks this
    // about the shipped files before relying on it.
    ASSERT_LT(ClipLength("SFX/ButtonClick"), ClipLength("SFX/WordFound"));

    EXPECT_EQ(manager.PlaySFX(Effect::GenericButton), 0);
    EXPECT_EQ(manager.PlaySFX(Effect::WordFound), 1);
    Frames(FramesToOutlast(ClipLength("SFX/ButtonClick")));
    ASSERT_FALSE(Player(0).isPlaying());
    ASSERT_TRUE(Player(1).isPlaying());

    EXPECT_EQ(manager.PlaySFX(Effect::Ding), 0) << "the finished first player is taken again";
    // Player 0 is busy again with the first Ding and player 1 still plays WordFound, so the next
    // free one is 2.
    EXPECT_EQ(manager.PlaySFX(Effect::Ding), 2) << "a busy player is skipped";
}

TEST_F(SoundManagerTest, ARequestWhileEveryPlayerIsBusyIsDropped) {
    SoundManager& manager = SoundManager::Instance();
    // No frame passes between the requests, so no clip can end and free its player before all of
    // them are taken.
    for (int i = 0; i < SoundManager::MAX_PARALLER_SOUNDS; ++i) ASSERT_EQ(manager.PlaySFX(Effect::WinGameLong), i);
    EXPECT_EQ(manager.PlaySFX(Effect::Ding), -1);

    manager.PlayMusic(SoundManager::Music::Game);
    EXPECT_TRUE(manager.IsCurrentMusicPlaying()) << "music has a player of its own";
    EXPECT_EQ(BusyPlayers(), SoundManager::MAX_PARALLER_SOUNDS);

    // Frees one player in the middle, and the next effect must go exactly there. The test
    // therefore needs at least eight players.
    manager.StopSFX(7);
    EXPECT_EQ(manager.PlaySFX(Effect::Ding), 7);
}

TEST_F(SoundManagerTest, StopOneOrAllAndIgnoreIndexesOutOfRange) {
    SoundManager& manager = SoundManager::Instance();
    for (int i = 0; i < 3; ++i) manager.PlaySFX(Effect::WinGameLong);
    // These are the nearest indexes outside the range on either side. Both calls must leave the
    // three running effects alone.
    manager.StopSFX(-1);
    manager.StopSFX(SoundManager::MAX_PARALLER_SOUNDS);
    EXPECT_EQ(BusyPlayers(), 3);

    manager.StopSFX(1);
    EXPECT_FALSE(Player(1).isPlaying());
    EXPECT_EQ(BusyPlayers(), 2);

    manager.StopAllSFX();
    EXPECT_EQ(BusyPlayers(), 0);
    // The device is asked as well, so that stopping a player really ends its voice and does not
    // just change the player's own state.
    EXPECT_EQ(engine::AudioDevice::Instance().BusyChannels(), 0);
}

TEST_F(SoundManagerTest, DescribeReportsMusicAndBusyPlayers) {
    SoundManager& manager = SoundManager::Instance();
    manager.PlaySFX(Effect::WordFound);
    manager.PlayMusic(SoundManager::Music::Game);
    nlohmann::json out;
    manager.Describe(out);
    // 1 is the number behind Music::Game. The music is reported here only and does not add to the
    // busy effect players below.
    EXPECT_EQ(out["currentMusic"], 1);
    EXPECT_EQ(out["busyEffectPlayers"], 1);
}

}  // namespace
