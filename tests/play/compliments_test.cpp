// Compliments for words found close together and for long words: the choice
// by the seconds since the count started and the words found since, at most
// three per level, the clock that does not wrap at a minute, the clear after
// 2 s or at the next drag.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "events/EventManager.h"
#include "grid/InputEventManager.h"
#include "locale/LocalisationManager.h"
#include "play/ComplimentLabel.h"
#include "puzzle/LevelWord.h"
#include "support/GridTestScene.h"

namespace {

enum class Praise { None, TwoInARow, ThreeInARow, LongWord };

Praise Kind(const std::string& key) {
    if (key.empty()) return Praise::None;
    if (key == "comp_combo_04") return Praise::ThreeInARow;
    if (key == "comp_combo_05" || key == "comp_combo_06") return Praise::LongWord;
    if (key == "comp_combo_01" || key == "comp_combo_02" || key == "comp_combo_03") return Praise::TwoInARow;
    ADD_FAILURE() << "unexpected key " << key;
    return Praise::None;
}

LevelWord WordOf(int letters) {
    std::vector<engine::Vec2> cells;
    for (int i = 0; i < letters; ++i) cells.push_back({0, static_cast<float>(i)});
    return LevelWord(std::move(cells), std::string(static_cast<std::size_t>(letters), 'A'), WordStatus::Visibile);
}

class Compliments : public testsupport::GridSceneTest {
protected:
    void SetUp() override { Fresh(); }
    // A new level: a fresh scene with the label, the clock at 0.
    void Fresh() {
        GridSceneTest::SetUp();
        Load(testsupport::LevelFromRows({"ABCDEFGHI"}));
        engine::GameObject& object = scene.canvas->AddChild("Compliment");
        engine::GameObject& text = object.AddChild("Label");
        label = &text.AddComponent<engine::Label>();
        compliment = &object.AddComponent<ComplimentLabel>();
        start = Now();
    }
    static double Now() { return engine::Time::time(); }
    // Steps to `second` after the label was made.
    void At(double second) {
        const double left = start + second - Now();
        if (left > 0) engine::Application::Instance().StepSeconds(left);
    }
    // A listed word of `letters` found at `second`: what praise shows then.
    Praise FindAt(double second, int letters) {
        At(second);
        EventManager::CallUserDidFoundWord(WordOf(letters));
        const Praise shown = Kind(compliment->showing());
        if (shown != Praise::None) {
            EXPECT_EQ(label->text(), LocalisationManager::GetLocalisedText(compliment->showing()));
        }
        // Cleared before the next find, so each find shows only its own.
        engine::Application::Instance().StepSeconds(ComplimentLabel::kShowSeconds + 0.1);
        EXPECT_EQ(label->text(), "");
        return shown;
    }

    engine::Label* label = nullptr;
    ComplimentLabel* compliment = nullptr;
    double start = 0;
};

struct Find {
    double second;
    int letters;
    Praise praise;
};
struct Case {
    const char* name;
    std::vector<Find> finds;
};

TEST_F(Compliments, ChosenBySecondsAndWordsSinceTheCountStarted) {
    const std::vector<Case> cases = {
        {"quick pair then a third", {{5, 5, Praise::None}, {9, 5, Praise::TwoInARow}, {12, 5, Praise::ThreeInARow}}},
        {"third at 20 s is still three in a row",
         {{5, 5, Praise::None}, {9, 5, Praise::TwoInARow}, {20.5, 5, Praise::ThreeInARow}}},
        {"third at 30 s: a long word still praised",
         {{5, 5, Praise::None}, {9, 5, Praise::TwoInARow}, {30.5, 8, Praise::LongWord}}},
        {"third at 30 s of five letters: nothing", {{5, 5, Praise::None}, {9, 5, Praise::TwoInARow}, {30.5, 5, Praise::None}}},
        {"a long word first", {{2, 8, Praise::LongWord}}},
        {"seven letters is not long", {{2, 7, Praise::None}}},
        // A minute later is no pair: the clock does not start again at 60 s.
        {"a minute apart", {{10, 5, Praise::None}, {70.5, 5, Praise::None}}},
        // Past 45 s a plain word starts the count and the clock again: a pair follows.
        {"restart after 45 s", {{50.5, 5, Praise::None}, {55.5, 5, Praise::None}, {58.5, 5, Praise::TwoInARow}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        for (const Find& find : c.finds) {
            SCOPED_TRACE(std::to_string(find.second) + " s");
            EXPECT_EQ(FindAt(find.second, find.letters), find.praise);
        }
    }
}

TEST_F(Compliments, NeverMoreThanThreeInALevel) {
    EXPECT_EQ(FindAt(1, 5), Praise::None);
    EXPECT_EQ(FindAt(4, 5), Praise::TwoInARow);
    EXPECT_EQ(FindAt(7, 5), Praise::ThreeInARow);
    EXPECT_EQ(FindAt(20, 9), Praise::LongWord);
    EXPECT_EQ(compliment->numberOfComplimentsShowInLevel(), 3);
    for (double second : {21.0, 25.0, 60.0}) EXPECT_EQ(FindAt(second, 9), Praise::None) << second;
    EXPECT_EQ(compliment->numberOfComplimentsShowInLevel(), 3);
}

TEST_F(Compliments, ADragClearsAPraiseAtOnce) {
    At(1);
    EventManager::CallUserDidFoundWord(WordOf(9));
    ASSERT_NE(label->text(), "");
    engine::Application::Instance().StepSeconds(0.5);
    InputEventManager::CallUserDidSelectFirstCell(scene.CellObject(0, 0));
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(compliment->showing(), "");
}

}  // namespace
