// The completion animation: armed by the level's completion, started by the
// first full completion of a word's stars after that, run once, its letters
// out and faces in, and LevelCompleteAnimationCompleted 0.4 s after it ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SequenceFixture.h"

namespace sequencetest {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kTweenSlack = kFrame * 1.01;

class CompletionTest : public SequenceTest {
protected:
    void ListenToEnd() {
        events.Add(EventManager::LevelCompleteAnimationCompleted, [this] { ended.push_back(Now()); });
    }
    engine::Subscriptions events;
    std::vector<double> ended;
};

// Cells of the Visibile words, a shared one counted once per word.
int VisibleLetters() {
    int n = 0;
    for (const PlacedWord& s : PlacedWords())
        if (s.status == WordStatus::Visibile) n += static_cast<int>(std::string_view(s.text).size());
    return n;
}


TEST_F(CompletionTest, TheLastWordsStarsStartItAndTheEventFollows1_9SecondsLater) {
    LoadLevel();
    ListenToEnd();
    const double found = Now();
    FindLast("AGMR");
    EXPECT_TRUE(ending->LevelCompleted());
    JustBefore(0.8);
    EXPECT_FALSE(ending->AnimationStarted());
    Frames(1);  // 0.8 s: the word's full completion
    ASSERT_TRUE(ending->AnimationStarted());

    // Every letter of a listed word gets a face at scale 0; the others stay letters.
    int faces = 0;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) faces += FacesIn(x, y);
    EXPECT_EQ(faces, VisibleLetters());
    EXPECT_EQ(FacesIn(2, 1), 2) << "G lies in AGMR and BGL";
    EXPECT_EQ(FacesIn(2, 2), 0) << "H only in the partly hidden CHMA and the hidden FGHI";
    EXPECT_EQ(FacesIn(2, 3), 0);

    // Letters out over 0.5 s (in-back dips above 1 first), faces in from 1.0 s to 1.5 s.
    Seconds(0.1);
    EXPECT_GT(LetterScale(0, 0), 1.0f) << "in-back starts by swelling";
    Seconds(0.4);
    EXPECT_NEAR(LetterScale(0, 0), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(LetterScale(2, 2), 1.0f) << "not a listed word's letter";
    engine::GameObject* face = scene.CellObject(0, 0).Child(1);
    ASSERT_NE(face, nullptr);
    JustBefore(0.5);
    EXPECT_FLOAT_EQ(face->transform().localScale().x, 0.0f) << "waits until 1.0 s";
    Seconds(0.25);
    EXPECT_GT(face->transform().localScale().x, 1.0f) << "out-back overshoots";
    Seconds(0.25 + kTweenSlack);
    EXPECT_NEAR(face->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(ended.empty());

    Seconds(3);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NEAR(ended[0] - found, 0.8 + 1.5 + 0.4, kTweenSlack);
}

struct QuickCase {
    const char* name;
    const char* first;
    const char* last;
    double startsAt;  // after the first find: the first full completion once the level is complete
};

class QuickSuccession : public CompletionTest, public ::testing::WithParamInterface<QuickCase> {};

TEST_P(QuickSuccession, TheLastTwoWordsATenthApartRunItOnce) {
    LoadLevel();
    ListenToEnd();
    const QuickCase c = GetParam();
    const double found = Now();
    Find(c.first);
    Seconds(0.1);
    FindLast(c.last);
    JustBefore(c.startsAt - 0.1);
    EXPECT_FALSE(ending->AnimationStarted());
    Frames(1);
    EXPECT_TRUE(ending->AnimationStarted());
    Seconds(5);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NEAR(ended[0] - found, c.startsAt + 1.9, kTweenSlack);
    EXPECT_EQ(FacesIn(0, 0), 1) << "one face per word and cell: the animation ran once";
    EXPECT_EQ(FacesIn(2, 1), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, QuickSuccession,
    ::testing::Values(
        // The earlier, longer word completes after the later, shorter one (0.1 + 0.65 < 0.8).
        QuickCase{"LastWordFirst", "AGMR", "BGL", 0.75},
        // The earlier word's full completion comes first (0.65 < 0.1 + 0.8) and starts it.
        QuickCase{"EarlierWordFirst", "BGL", "AGMR", 0.65}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompletionTest, FullCompletionsBeforeTheLevelIsCompleteDoNothing) {
    LoadLevel();
    ListenToEnd();
    Find("WORD");
    Find("STAR");
    Seconds(5);
    EXPECT_FALSE(ending->AnimationStarted());
    EXPECT_EQ(FacesIn(0, 0), 0);
    EXPECT_FLOAT_EQ(LetterScale(0, 0), 1.0f);
    EXPECT_TRUE(ended.empty());
}

TEST_F(CompletionTest, WithOnlyPartlyHiddenWordsTheEventFollowsTheFullCompletionBy0_4Seconds) {
    LoadLevel(WordsLevel([](LevelWord& w) {
        if (w.Availability == WordStatus::Visibile) w.Availability = WordStatus::PartiallyHidden;
    }));
    ListenToEnd();
    const double found = Now();
    FindLast("AGMR");
    Seconds(5);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NEAR(ended[0] - found, 0.8 + 0.4, kFrame / 2);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            EXPECT_EQ(FacesIn(x, y), 0);
            EXPECT_FLOAT_EQ(LetterScale(x, y), 1.0f);
        }
}

TEST_F(CompletionTest, PartnersMadeBeforeTheStarAnimationStillHearIt) {
    Load(WordsLevel());
    engine::GameObject& canvas = *scene.canvas;
    engine::GameObject& sequence = canvas.AddChild("LevelSequence");
    ending = &sequence.AddComponent<EndOfTheLevelAnimationManager>();
    sounds = &sequence.AddComponent<GameSceneSoundManager>();
    counter = &canvas.AddChild("StarCounter");
    stars = &canvas.AddChild("StarAnimation").AddComponent<WordFoundStarAniamationManager>();
    stars->finalAniamtionPosition = counter;
    Frames(1);
    ListenToEnd();
    FindLast("BGL");
    Seconds(3);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(CompletionTest, AnUnknownFaceTemplateStillEndsTheLevel) {
    LoadLevel();
    ListenToEnd();
    ending->emojiPrefab = "Play/NoSuchFace";
    const double found = Now();
    FindLast("BGL");
    Seconds(5);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NEAR(ended[0] - found, 0.65 + 1.9, kTweenSlack) << "the letters still go";
    EXPECT_NEAR(LetterScale(0, 0), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace sequencetest
