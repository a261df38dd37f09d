#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/automation/AutomationHooks.h"
#include "engine/automation/AutomationSession.h"
#include "engine/base/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AutomationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        saved_ = AutomationHooks::Shared();
        Scenes().Register("Board", [](Scene& s) {
            GameObject& canvas = s.CreateObject("Canvas");
            canvas.AddChild("A");
            canvas.AddChild("B").SetActive(false);
        });
        Scenes().LoadSceneNow("Board");
    }
    void TearDown() override {
        AutomationHooks::Shared() = saved_;
        Clock::Unpin();
        EngineTest::TearDown();
    }
    AutomationHooks saved_;
    AutomationSession session;
};

TEST_F(AutomationTest, FramesAndSecondsAdvanceTheClock) {
    EXPECT_TRUE(session.Execute("frames 3")["ok"]);
    EXPECT_EQ(Time::frameCount(), 3);
    auto answer = session.Execute("seconds 1");
    EXPECT_EQ(answer["frame"], 63);
}

struct BadLine {
    const char* line;
    const char* errorContains;
};

class AutomationErrors : public AutomationTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(AutomationErrors, AnswerAnErrorAndTheSessionGoesOn) {
    auto answer = session.Execute(GetParam().line);
    EXPECT_FALSE(answer["ok"]);
    EXPECT_NE(answer["error"].get<std::string>().find(GetParam().errorContains), std::string::npos) << answer.dump();
    EXPECT_TRUE(session.Execute("frames 1")["ok"]);
}

INSTANTIATE_TEST_SUITE_P(Lines, AutomationErrors,
                         ::testing::Values(BadLine{"jump 3", "unknown command"}, BadLine{"frames", "needs 1"},
                                           BadLine{"frames -2", "whole number"}, BadLine{"frames 1.5", "whole number"},
                                           BadLine{"load Nowhere", "no scene"}, BadLine{"touch sideways 1 2", "phase"},
                                           BadLine{"tap 10", "x and y"}, BadLine{"tap @Canvas/Missing", "no object"},
                                           BadLine{"dump Nope", "no object"}, BadLine{"clock soon", "number"},
                                           BadLine{"screenshot", "file path"}));

TEST_F(AutomationTest, DragFeedsBeganMovesAndEndedOneFrameApart) {
    std::vector<std::pair<TouchPhaseCommand, Vec2>> seen;
    std::vector<std::int64_t> frames;
    AutomationHooks::Shared().touch = [&](TouchPhaseCommand p, Vec2 at) {
        seen.emplace_back(p, at);
        frames.push_back(Time::frameCount());
    };
    ASSERT_TRUE(session.Execute("drag 0 0 100 50 4")["ok"]);
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.front().first, TouchPhaseCommand::Began);
    EXPECT_EQ(seen[2].second, (Vec2{50, 25}));
    EXPECT_EQ(seen.back().first, TouchPhaseCommand::Ended);
    EXPECT_EQ(seen.back().second, (Vec2{100, 50}));
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1);
}

TEST_F(AutomationTest, TapOnANamedObjectUsesTheCentreOfItsScreenRectangle) {
    Vec2 tapped{-1, -1};
    AutomationHooks::Shared().touch = [&](TouchPhaseCommand p, Vec2 at) {
        if (p == TouchPhaseCommand::Began) tapped = at;
    };
    AutomationHooks::Shared().screenRect = [](const GameObject& o) -> std::optional<Rect> {
        if (o.Name() == "A") return Rect{10, 20, 100, 40};
        return std::nullopt;
    };
    ASSERT_TRUE(session.Execute("tap @Canvas/A")["ok"]);
    EXPECT_EQ(tapped, (Vec2{60, 40}));
}

TEST_F(AutomationTest, DumpShowsTheTreeWithActiveFlags) {
    auto answer = session.Execute("dump Canvas");
    ASSERT_TRUE(answer["ok"]);
    const auto& children = answer["tree"]["children"];
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]["name"], "A");
    EXPECT_EQ(children[1]["active"], false);
    EXPECT_TRUE(session.Execute("dump Canvas/B")["ok"]) << "inactive objects can be dumped by path";
}

TEST_F(AutomationTest, ClockCanBePinnedMovedAndReleased) {
    ASSERT_TRUE(session.Execute("clock 2026-12-31T23:59:00Z")["ok"]);
    EXPECT_EQ(Clock::UtcNow().year, 2026);
    session.Execute("clock +120");
    EXPECT_EQ(Clock::UtcNow().year, 2027);
    session.Execute("clock system");
    EXPECT_FALSE(Clock::IsPinned());
}

TEST_F(AutomationTest, RunAnswersEachLineAndStopsAtQuit) {
    std::istringstream in("frames 2\n# a comment\n\nnope\nquit\nframes 5\n");
    std::ostringstream out;
    EXPECT_EQ(session.Run(in, out), 1);
    std::istringstream lines(out.str());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << line;
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Time::frameCount(), 2) << "nothing runs after quit";
}

}  // namespace
