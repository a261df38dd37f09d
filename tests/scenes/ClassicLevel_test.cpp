// A whole classic level played through real touches on the real "GameScene":
// finds cross their entries and keep their bars, the stars fly and count, the
// completion plays once and the win popup pushes in; a reversed drag finds
// nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "events/EventManager.h"
#include "play/WordFoundStarAniamationManager.h"
#include "progress/Constants.h"
#include "progress/GameDataUtility.h"

namespace scenesplay {
namespace {

// One frame at 60 steps a second, the unit in which the timing tolerances below are written.
constexpr double kFrame = 1.0 / 60;

// Counts grid cells rather than characters. One star is expected per letter, so this sum is what
// the star label must show once these words are found.
int Letters(const std::vector<LevelWord>& words) {
    return std::accumulate(words.begin(), words.end(), 0,
                           [](int n, const LevelWord& w) { return n + static_cast<int>(w.CoordinatesdInGrid.size()); });
}

// Counts the level's events from the moment it is made.
struct LevelEvents {
    // The listeners hold this object's address, so it must stay where it was made. Made after the
    // fixture, it counts nothing from the scene's opening.
    LevelEvents() {
        subscriptions.Add(EventManager::UserDidFoundAWord, [this](const LevelWord& w) {
            found.push_back(w.Word);
            foundAt.push_back(engine::Time::time());
        });
        subscriptions.Add(EventManager::UsedDidCompleteLevel, [this] { ++completed; });
        subscriptions.Add(EventManager::LevelCompleteAnimationCompleted, [this] { ++completionAnimations; });
    }
    std::vector<std::string> found;
    // The engine time of each find, at the same index as its word in found.
    std::vector<double> foundAt;
    int completed = 0;
    int completionAnimations = 0;
    // Declared last and so destroyed first, before the vectors and counters its listeners write
    // to.
    engine::Subscriptions subscriptions;
};

TEST(ClassicLevel, WordByWordToTheWinPopup) {
    GameSceneFixture game;
    LevelEvents events;
    const std::vector<LevelWord> words = game.ListedWords();
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(game.Text(kStarLabel), "0");
    EXPECT_EQ(game.Entries().size(), words.size());

    for (std::size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(words[i].Word);
        game.Drag(words[i]);
        EXPECT_EQ(events.found.size(), i + 1);
        EXPECT_EQ(game.Bars().size(), i + 1) << "the bar stays";
        game.Advance(0.6);  // the entry's pop
        ASSERT_NE(game.Entry(words[i].Word), nullptr);
        EXPECT_TRUE(game.Entry(words[i].Word)->found());
        // The last word is left out: by then the level is complete, so the checks for an
        // unfinished level would fail, and the landing of its stars is covered by the longer wait
        // after the loop.
        if (i + 1 < words.size()) {
            EXPECT_EQ(events.completed, 0);
            EXPECT_EQ(game.TopPopupName(), "");
            game.Advance(2.0);  // the stars land
        }
    }
    // Completion is reported within the 0.6 s after the last find, while the animation and the
    // popup get the 5 s that follow.
    EXPECT_EQ(events.completed, 1);
    game.Advance(5.0);
    EXPECT_EQ(events.completionAnimations, 1);
    EXPECT_EQ(game.Text(kStarLabel), std::to_string(Letters(words)));
    // A fatal check, because the popup pointer is dereferenced right below.
    ASSERT_EQ(game.TopPopupName(), "PopupVictory");
    Popup* victory = game.TopPopup();
    EXPECT_TRUE(victory->tween) << "opened with an animation, kept for the close";
    EXPECT_NEAR(victory->transform().localScale().x, 1.0f, 1e-3f) << "pushed in to full size";
    for (WordHintManager* entry : game.Entries()) EXPECT_TRUE(entry->found()) << entry->word();
}

TEST(ClassicLevel, TheWinPopupPushesInFromNothing) {
    GameSceneFixture game;
    // The controller opens the popup when the completion animation is over;
    // this listener comes after it and sees the popup as it opens.
    std::optional<float> scaleAtOpening;
    engine::Subscription opened(EventManager::LevelCompleteAnimationCompleted, [&] {
        if (Popup* popup = game.TopPopup()) scaleAtOpening = popup->transform().localScale().x;
    });
    // The drags follow each other without a pause, so words are found while the effects of earlier
    // ones are still running.
    for (const LevelWord& w : game.ListedWords()) game.Drag(w);
    // Steps one frame at a time, for at most 600 frames or 10 s, and stops in the frame in which
    // the listener saw the popup. The half-way measurement below counts from that frame.
    for (int i = 0; i < 600 && !scaleAtOpening; ++i) game.Frames(1);
    ASSERT_TRUE(scaleAtOpening) << "the popup opened with the completion";
    ASSERT_EQ(game.TopPopupName(), "PopupVictory");
    Popup* victory = game.TopPopup();
    ASSERT_TRUE(victory->tween) << "opened with an animation, kept for the close";
    EXPECT_NEAR(*scaleAtOpening, 0.0f, 1e-3f) << "pushed in from nothing";

    constexpr float kDuration = Constants::WIN_POPUP_SLIDE_ANIMATION_DURATION;
    game.Advance(kDuration / 2);
    // Half way along the out-circ curve (the frame it opened in may already count).
    const float halfway = victory->transform().localScale().x;
    // One frame as a share of the whole push-in. Progress after half the duration lies between 0.5
    // and 0.5 plus this share, depending on whether the opening frame already moved the popup, so
    // the scale is checked against the curve at both ends.
    const float frame = static_cast<float>(kFrame) / kDuration;
    EXPECT_GE(halfway, engine::Evaluate(engine::Ease::OutCirc, 0.5f) - 1e-3f);
    EXPECT_LE(halfway, engine::Evaluate(engine::Ease::OutCirc, 0.5f + frame) + 1e-3f);
    game.Advance(kDuration / 2);
    EXPECT_NEAR(victory->transform().localScale().x, 1.0f, 1e-3f);
}

TEST(ClassicLevel, AReversedDragFindsNothingAndLeavesNoBar) {
    GameSceneFixture game;
    LevelEvents events;
    const LevelWord word = game.ListedWords().front();
    // The same two end cells as a correct drag, swapped, so the line covers the word's letters
    // from last to first.
    game.Drag(word.CoordinatesdInGrid.back(), word.CoordinatesdInGrid.front());
    game.Advance(1.0);
    EXPECT_TRUE(events.found.empty());
    EXPECT_TRUE(game.Bars().empty());
    EXPECT_FALSE(game.Entry(word.Word)->found());
    EXPECT_EQ(game.Text(kStarLabel), "0");
}

TEST(ClassicLevel, TheLastTwoWordsFoundQuicklyStillGiveOneCompletion) {
    GameSceneFixture game;
    LevelEvents events;
    const std::vector<LevelWord> words = game.ListedWords();
    ASSERT_GE(words.size(), 2u);
    // Stops before the last two words. Adding 2 to the index, instead of taking 2 from the
    // unsigned size, cannot wrap around.
    for (std::size_t i = 0; i + 2 < words.size(); ++i) {
        game.Drag(words[i]);
        game.Advance(2.0);
    }
    game.Drag(words[words.size() - 2]);
    // The wait is 0.1 - 0.05 = 0.05 s, and the next drag's own three frames add the other 0.05 s,
    // so the two finds come 0.1 s apart.
    game.Advance(0.1 - 3 * kFrame);  // a drag takes three frames
    game.Drag(words.back());
    // Guards the index of the last but one find used in the next line.
    ASSERT_EQ(events.foundAt.size(), words.size());
    EXPECT_NEAR(events.foundAt.back() - events.foundAt[words.size() - 2], 0.1, kFrame / 2);
    // Long enough for a second completion to show up in the counters if the two close finds had
    // started one each.
    game.Advance(6.0);
    EXPECT_EQ(events.completed, 1);
    EXPECT_EQ(events.completionAnimations, 1);
    EXPECT_EQ(game.TopPopupName(), "PopupVictory");
    EXPECT_EQ(game.Text(kStarLabel), std::to_string(Letters(words)));
}

// The second classic level: every listed word has four letters.
TEST(ClassicLevel, FourStarsLeaveOneAfterTheOtherAndTheWordCompletesAfterPointEight) {
    // Runs before the scene loads, so the scene opens with the level at index 1 as the current
    // one. A failed ASSERT in here leaves just this lambda, and the fixture still opens the scene.
    GameSceneFixture game([] {
        GameData& data = GameData::Shared();
        ASSERT_GE(data.Classic().gameLevelsNames().size(), 2u);
        data.Classic().SetCurrentLevelName(data.Classic().gameLevelsNames()[1]);
        data.Classic().SetLevelsCompleted(2);
        ASSERT_TRUE(GameDataUtility::SaveGameData());
    });
    const std::vector<LevelWord> words = game.ListedWords();
    const auto four = std::ranges::find_if(words, [](const LevelWord& w) { return w.CoordinatesdInGrid.size() == 4; });
    ASSERT_NE(four, words.end()) << "the level has a four-letter word";

    auto* stars = game.Find("Canvas/SafeArea/Effects")->GetComponent<WordFoundStarAniamationManager>();
    ASSERT_NE(stars, nullptr);
    std::vector<double> landings, completions;
    auto landed = stars->ListenToSingleObjectCompleted([&] { landings.push_back(engine::Time::time()); });
    auto complete = stars->ListenToWordFullyCompleted([&] { completions.push_back(engine::Time::time()); });
    LevelEvents events;
    game.Drag(*four);
    ASSERT_EQ(events.foundAt.size(), 1u);
    const double found = events.foundAt.front();
    game.Advance(3.0);

    // Each star pops (0.8 s), waits its departure, flies (0.8 s) and swells
    // (0.2 s): they land as far apart as they left.
    ASSERT_EQ(landings.size(), 4u);
    const std::vector<double> departures{0, 0.15, 0.30, 0.45};
    // The star at index 2 is due 0.8 + 0.30 + 0.8 + 0.2 = 2.10 s after the find and 0.30 s after
    // the first star. The tolerance is a little over one frame, because landings are noticed on
    // frame boundaries.
    for (std::size_t i = 0; i < departures.size(); ++i) {
        EXPECT_NEAR(landings[i] - landings[0], departures[i], kFrame * 1.01) << "star " << i;
        EXPECT_NEAR(landings[i] - found, 1.8 + departures[i], kFrame * 1.01) << "star " << i;
    }
    ASSERT_EQ(completions.size(), 1u);
    // The word counts as complete 0.8 s after the find, a full second before the first star lands
    // at 1.8 s, so this event must not be read as the end of the flights.
    EXPECT_NEAR(completions[0] - found, 0.8, kFrame / 2);
    EXPECT_EQ(game.Text(kStarLabel), "4");
}

}  // namespace
}  // namespace scenesplay
