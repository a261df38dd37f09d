// A drag cut off by the leave-the-level question, through real touches on the
// real "GameScene": a finger still down when the question is answered goes on
// and its word counts; a finger lifted while the question was open is gone
// for good: nothing is judged when the question closes, no bar or letters are
// left behind, and the next drag is judged on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/ui/Button.h"
#include "events/EventManager.h"
#include "ui/popups/PopupGeneric.h"

namespace scenesplay {
namespace {

constexpr const char* kLiveWord = "Canvas/SafeArea/GridArea/GridPanel/WordComposer/Label";

void Touch(engine::TouchPhase phase, engine::Vec2 cell) {
    engine::GameObject* object = GameSceneFixture::CellObject(cell);
    ASSERT_NE(object, nullptr);
    engine::Input::InjectTouch(phase, engine::ui::ScreenCenter(*object));
    GameSceneFixture::Frames(1);
}

PopupGeneric* Question() { return dynamic_cast<PopupGeneric*>(GameSceneFixture::TopPopup()); }

enum class Answer { TapNo, TapClose, PressNo };

struct Case {
    const char* name;
    bool liftWhileAsked;  // the finger leaves the screen before the answer
    Answer answer;
    bool wordCounts;
};

TEST(DragUnderPopup, OnlyATouchStillDownWhenTheQuestionClosesGoesOn) {
    const Case cases[] = {
        {"lifted, then a tap on No", true, Answer::TapNo, false},
        {"lifted, then a tap on the close button", true, Answer::TapClose, false},
        {"held while No is pressed, then lifted", false, Answer::PressNo, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSceneFixture game;
        std::vector<std::string> found;
        engine::Subscription counting(EventManager::UserDidFoundAWord,
                                      [&found](const LevelWord& w) { found.push_back(w.Word); });
        const LevelWord word = game.ListedWords().front();
        const engine::Vec2 first = word.CoordinatesdInGrid.front(), last = word.CoordinatesdInGrid.back();

        Touch(engine::TouchPhase::Began, first);
        Touch(engine::TouchPhase::Moved, last);
        ASSERT_EQ(game.Text(kLiveWord), word.Word);
        engine::Input::InjectBack();
        game.Frames(1);
        ASSERT_NE(Question(), nullptr) << "the back key asks before leaving";
        if (c.liftWhileAsked) Touch(engine::TouchPhase::Ended, last);

        switch (c.answer) {
            case Answer::TapNo: game.Tap(Question()->buttonConfirm->gameObject()); break;
            case Answer::PressNo: Question()->buttonConfirm->Press(); break;
            case Answer::TapClose: game.Tap(Question()->buttonClose->gameObject()); break;
        }
        game.Advance(0.5);
        ASSERT_EQ(game.TopPopup(), nullptr) << "the question closed";
        EXPECT_EQ(game.ActiveScene(), "GameScene");
        if (!c.liftWhileAsked) Touch(engine::TouchPhase::Ended, last);
        game.Advance(0.5);

        EXPECT_EQ(found, c.wordCounts ? std::vector<std::string>{word.Word} : std::vector<std::string>{});
        EXPECT_EQ(game.Entry(word.Word)->found(), c.wordCounts);
        EXPECT_EQ(game.Bars().size(), c.wordCounts ? 1u : 0u) << "no bar left over";
        EXPECT_EQ(game.Text(kLiveWord), "") << "no letters left over";

        // The next drag stands on its own: a tap spells nothing, the word still counts once.
        game.Tap(*game.CellObject(last));
        game.Drag(word);
        EXPECT_EQ(found, std::vector<std::string>{word.Word});
        EXPECT_EQ(game.Bars().size(), 1u);
    }
}

}  // namespace
}  // namespace scenesplay
