#pragma once
// A headless game scene for the opening and completion sequence: the test
// grid (5 x 5, below) with a star counter in the top-right corner, the star
// animation drawn over the grid, the particle burst on the counter, and the
// completion, sound and back-button components. Sounds are counted on the
// sound manager's players; popups and the play effects are registered.
//
//     0 1 2 3 4
//   0 W O R D S    WORD  top row                 Visibile
//   1 A B C D E    STAR  bottom row              Visibile
//   2 F G H I J    SEJO  last column (down)      Visibile
//   3 K L M N O    AGMR  diagonal down-right     Visibile
//   4 S T A R X    BGL   column 1 (down)         Visibile, shares G with AGMR
//                  CHMA  column 2 (down)         PartiallyHidden
//                  FGHI  row 2                   Hidden
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "events/EventManager.h"
#include "play/EndOfTheLevelAnimationManager.h"
#include "play/GameSceneSoundManager.h"
#include "play/StarParticleEmitterManager.h"
#include "play/WordFoundStarAniamationManager.h"
#include "progress/GameplayData.h"
#include "scenes/fx/PlayFxTemplates.h"
#include "scenes/popups/PopupTemplates.h"
#include "support/GridTestScene.h"

namespace sequencetest {

struct PlacedWord {
    const char* text;
    int row, column, dRow, dColumn;
    WordStatus status;
};

inline const std::vector<PlacedWord>& PlacedWords() {
    static const std::vector<PlacedWord> placed{
        {"WORD", 0, 0, 0, 1, WordStatus::Visibile},         {"STAR", 4, 0, 0, 1, WordStatus::Visibile},
        {"SEJO", 0, 4, 1, 0, WordStatus::Visibile},         {"AGMR", 1, 0, 1, 1, WordStatus::Visibile},
        {"BGL", 1, 1, 1, 0, WordStatus::Visibile},          {"CHMA", 1, 2, 1, 0, WordStatus::PartiallyHidden},
        {"FGHI", 2, 0, 0, 1, WordStatus::Hidden},
    };
    return placed;
}

inline LevelWord MakeWord(const PlacedWord& s) {
    std::vector<engine::Vec2> cells;
    const int letters = static_cast<int>(std::string_view(s.text).size());
    for (int i = 0; i < letters; ++i)
        cells.push_back({static_cast<float>(s.row + i * s.dRow), static_cast<float>(s.column + i * s.dColumn)});
    return LevelWord(std::move(cells), s.text, s.status);
}

inline Level WordsLevel(const std::function<void(LevelWord&)>& change = {}) {
    Level level = testsupport::LevelFromRows({"WORDS", "ABCDE", "FGHIJ", "KLMNO", "STARX"});
    std::vector<LevelWord> words;
    for (const PlacedWord& s : PlacedWords()) {
        words.push_back(MakeWord(s));
        if (change) change(words.back());
    }
    level.Init(*level.Table, std::move(words), "Test");
    return level;
}

class SequenceTest : public testsupport::GridSceneTest {
protected:
    void SetUp() override {
        GridSceneTest::SetUp();
        engine::Preferences::Shared().DeleteAll();
        engine::AudioDevice::Instance().Open({.mute = true});
        RegisterPopupTemplates();
        RegisterPlayFxTemplates();
    }
    void TearDown() override {
        GridSceneTest::TearDown();
        engine::AudioDevice::Instance().Close();
        engine::AudioDevice::Instance().StopAll();
        engine::AudioClip::ReleaseAll();
        engine::Preferences::Shared().DeleteAll();
        engine::Prefabs::Clear();
    }

    // The grid scene with the counter and every sequence component, as a game scene has them.
    void LoadLevel(const Level& level = WordsLevel()) {
        Load(level);
        engine::GameObject& canvas = *scene.canvas;

        counter = &canvas.AddChild("StarCounter");
        engine::RectTransform& c = counter->transform();
        c.SetAnchors({1, 1}, {1, 1});
        c.SetPivot({0.5f, 0.5f});
        c.SetAnchoredPosition({-140, -180});
        c.SetSizeDelta({120, 120});
        burstObject = engine::Prefabs::Instantiate(PlayFx::kStarParticleBurst, *counter);

        engine::GameObject& starLayer = canvas.AddChild("StarAnimation");
        starLayer.transform().Stretch();
        stars = &starLayer.AddComponent<WordFoundStarAniamationManager>();
        stars->finalAniamtionPosition = counter;

        particles = &burstObject->AddComponent<StarParticleEmitterManager>();
        engine::GameObject& sequence = canvas.AddChild("LevelSequence");
        ending = &sequence.AddComponent<EndOfTheLevelAnimationManager>();
        sounds = &sequence.AddComponent<GameSceneSoundManager>();
        Frames(1);  // Start of the new components
    }

    static void Frames(int n) { engine::Application::Instance().StepFrames(n); }
    static void Seconds(double s) { engine::Application::Instance().StepSeconds(s); }
    static double Now() { return engine::Time::time(); }
    // Whole frames of 1/60 s in `s` seconds.
    static int ToFrames(double s) { return static_cast<int>(std::lround(s / engine::Application::kFixedStep)); }
    // Steps to one frame before `s` seconds have passed.
    static void JustBefore(double s) { Frames(ToFrames(s) - 1); }

    static LevelWord Word(std::string_view text) {
        for (const LevelWord& w : GameplayData::Shared().Words)
            if (w.Word == text) return w;
        ADD_FAILURE() << "no word " << text;
        return {};
    }
    // What the level controller does for a new listed word (and the last one).
    static void Find(std::string_view text) { EventManager::CallUserDidFoundWord(Word(text)); }
    static void FindLast(std::string_view text) {
        Find(text);
        EventManager::CallUsedDidCompleteLevel();
    }

    // Effect players sounding this effect right now.
    static int Sounding(SoundManager::Effect effect) {
        const auto clip = engine::AudioClip::Load(std::string("SFX/") + std::string(SoundManager::EffectResourceName(effect)));
        int n = 0;
        for (const auto& ref : SoundManager::Instance().SfxAudioSources())
            if (const engine::AudioSource* s = ref.Get(); s && s->isPlaying() && s->clip() == clip) ++n;
        return n;
    }
    static int SoundingAny() {
        int n = 0;
        for (const auto& ref : SoundManager::Instance().SfxAudioSources())
            if (const engine::AudioSource* s = ref.Get(); s && s->isPlaying()) ++n;
        return n;
    }
    // Silences every effect, so the next check sees only what follows.
    static void Quiet() { SoundManager::Instance().StopAllSFX(); }

    // The stars now flying (children of the star layer).
    std::vector<engine::Ref<engine::GameObject>> FlyingStars() const {
        std::vector<engine::Ref<engine::GameObject>> out;
        for (const auto& child : stars->gameObject().Children())
            if (!child->IsDestroyPending()) out.emplace_back(child.get());
        return out;
    }
    // Faces made under the cell (row, column).
    int FacesIn(int x, int y) const {
        int n = 0;
        for (const auto& child : scene.CellObject(x, y).Children())
            if (child->Name() == engine::Prefabs::InstanceName(PlayFx::kCompletionFace)) ++n;
        return n;
    }
    float LetterScale(int x, int y) const { return scene.CellObject(x, y).Child(0)->transform().localScale().x; }

    engine::GameObject* counter = nullptr;
    engine::GameObject* burstObject = nullptr;
    WordFoundStarAniamationManager* stars = nullptr;
    StarParticleEmitterManager* particles = nullptr;
    EndOfTheLevelAnimationManager* ending = nullptr;
    GameSceneSoundManager* sounds = nullptr;
};

}  // namespace sequencetest
