// What the player sees, hears and feels when the finger lifts, through real
// touches on the real "GameScene": a found word buzzes when vibration is on;
// letters that are no word stay in the live label, which shakes for half a
// second and then clears, while the miss sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "audio/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Haptics.h"
#include "grid/CellManager.h"
#include "grid/WordComposer.h"

namespace scenesplay {
namespace {

constexpr const char* kLiveWord = "Canvas/SafeArea/GridArea/GridPanel/WordComposer/Label";
constexpr double kFrame = 1.0 / 60;

int Sounding(SoundManager::Effect effect) {
    const auto clip = engine::AudioClip::Load(std::string("SFX/") + std::string(SoundManager::EffectResourceName(effect)));
    int n = 0;
    for (const auto& ref : SoundManager::Instance().SfxAudioSources())
        if (const engine::AudioSource* s = ref.Get(); s && s->isPlaying() && s->clip() == clip) ++n;
    return n;
}

std::string LetterAt(engine::Vec2 at) {
    engine::GameObject* cell = GameSceneFixture::CellObject(at);
    const CellManager* manager = cell ? cell->GetComponent<CellManager>() : nullptr;
    return manager ? manager->Letter() : "";
}

// The shortest run along the first row, from its first cell, that spells no
// word of the level.
std::optional<std::vector<engine::Vec2>> RunThatIsNoWord() {
    const GameplayData& level = GameplayData::Shared();
    std::vector<engine::Vec2> run{{0, 0}};
    std::string text = LetterAt(run.back());
    for (int y = 1; GameSceneFixture::CellObject({0, static_cast<float>(y)}); ++y) {
        run.push_back({0, static_cast<float>(y)});
        text += LetterAt(run.back());
        bool aWord = false;
        for (const LevelWord& word : level.Words) aWord = aWord || word.Word == text;
        if (!aWord) return run;
    }
    return std::nullopt;
}

// The haptic requests made while it lives, in seconds.
struct Buzzes {
    std::vector<float> seconds;
    engine::Subscription heard{engine::Haptics::shakeRequested, [this](float s, float) { seconds.push_back(s); }};
};

TEST(ReleaseFeedback, LettersThatAreNoWordShakeTheLiveLabelSoundTheMissAndClear) {
    GameSceneFixture game;
    const auto run = RunThatIsNoWord();
    ASSERT_TRUE(run) << "the first row spells no non-word";
    engine::GameObject* liveWord = game.Find(kLiveWord);
    ASSERT_NE(liveWord, nullptr);
    const engine::Vec3 rest = liveWord->transform().localPosition();

    std::string letters;
    for (std::size_t i = 0; i < run->size(); ++i) {
        letters += LetterAt((*run)[i]);
        engine::GameObject* cell = game.CellObject((*run)[i]);
        ASSERT_NE(cell, nullptr);
        engine::Input::InjectTouch(i == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Moved,
                                   engine::ui::ScreenCenter(*cell));
        game.Frames(1);
        EXPECT_EQ(game.Text(kLiveWord), letters) << "the live label spells the selection";
    }
    SoundManager::Instance().StopAllSFX();
    engine::Input::InjectTouch(engine::TouchPhase::Ended, engine::ui::ScreenCenter(*game.CellObject(run->back())));
    game.Frames(1);
    EXPECT_EQ(Sounding(SoundManager::Effect::WrongWord), 1) << "the miss sounds";
    EXPECT_EQ(Sounding(SoundManager::Effect::WordFound), 0);
    EXPECT_TRUE(game.Bars().empty()) << "no bar stays";

    // The letters stay and shake sideways for half a second, then go.
    float widest = 0;
    int framesShowing = 1;  // the release frame
    while (game.Text(kLiveWord) == letters && framesShowing < 120) {
        const engine::Vec3 at = liveWord->transform().localPosition();
        widest = std::max(widest, std::abs(at.x - rest.x));
        EXPECT_LE(std::abs(at.y - rest.y), WordComposer::kShakeStrength.y + 0.5f) << "mostly sideways";
        game.Frames(1);
        ++framesShowing;
    }
    EXPECT_GE(widest, 5.0f) << "a shake the player sees";
    EXPECT_LE(widest, WordComposer::kShakeStrength.x + 0.5f);
    EXPECT_NEAR(framesShowing * kFrame, WordComposer::kShakeDuration, 2 * kFrame) << "cleared when the shake ends";
    EXPECT_EQ(game.Text(kLiveWord), "");
    EXPECT_EQ(liveWord->transform().localPosition(), rest) << "back where it rests";
}

TEST(ReleaseFeedback, AFoundWordBuzzesOnlyWithVibrationSwitchedOn) {
    struct Case {
        const char* name;
        std::optional<int> switchVibration;  // the stored flag; none: never set
        std::vector<float> expected;         // seconds of each buzz
    };
    const Case cases[] = {
        {"switched on", 1, {0.1f}},
        {"switched off", 0, {}},
        {"never set", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSceneFixture game;
        if (c.switchVibration) engine::Preferences::Shared().SetInt("switchVibration", *c.switchVibration);
        Buzzes buzzes;
        const auto run = RunThatIsNoWord();
        ASSERT_TRUE(run);
        game.Drag(run->front(), run->back());
        EXPECT_TRUE(buzzes.seconds.empty()) << "a miss does not buzz";

        const LevelWord word = game.ListedWords().front();
        game.Drag(word);
        game.Drag(word);  // found before: nothing more
        EXPECT_EQ(buzzes.seconds, c.expected);
    }
}

}  // namespace
}  // namespace scenesplay
