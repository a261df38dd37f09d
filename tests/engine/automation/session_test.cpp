/*
 * Drives an AutomationSession with text commands and checks the JSON answers and their effect on
 * frames, touches, the scene tree and the clock. The fixture loads a small scene, then a test
 * swaps functions in the shared AutomationHooks to watch what a command does. Execute takes one
 * line and returns its answer; Run reads lines from one stream, writes answers to another and
 * returns how many lines failed. The hooks and the clock are shared state, so the fixture restores
 * both after a test. Some checks compare absolute frame counts and need a count that starts at
 * zero.
 */
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/automation/AutomationHooks.h"
#include "engine/automation/AutomationSession.h"
#include "engine/base/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AutomationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Copied by value before a test replaces a hook, so TearDown can put back exactly what the
        // base set-up left.
        saved_ = AutomationHooks::Shared();
        // Registered as a builder rather than built once, so that the command "load Board" can
        // make the scene again. B is inactive to give the dump tests a hidden object.
        Scenes().Register("Board", [](Scene& s) {
            GameObject& canvas = s.CreateObject("Canvas");
            canvas.AddChild("A");
            canvas.AddChild("B").SetActive(false);
        });
        Scenes().LoadSceneNow("Board");
    }
    void TearDown() override {
        // Several tests install lambdas that refer to locals of the test body, which are gone by
        // now. The saved hooks go back before the base tear-down so that nothing there can reach
        // those lambdas.
        AutomationHooks::Shared() = saved_;
        Clock::Unpin();
        EngineTest::TearDown();
    }
    AutomationHooks saved_;
    AutomationSession session;
};

// A second is 60 fixed frames, and the answer's "frame" is the running total, not the command's
// own count: 3 + 60 = 63.
TEST_F(AutomationTest, FramesAndSecondsAdvanceTheClock) {
    EXPECT_TRUE(session.Execute("frames 3")["ok"]);
    EXPECT_EQ(Time::frameCount(), 3);
    auto answer = session.Execute("seconds 1");
    EXPECT_EQ(answer["frame"], 63);
}

// A window drives the session's frames through the step hook: every frame a
// command runs must go through it (one that stepped the application itself
// would leave the window's picture behind), each of the fixed step.
TEST_F(AutomationTest, EveryFrameACommandRunsGoesThroughTheStepHook) {
    struct Case {
        const char* line;
        int frames;
    };
    // The counts follow from the commands: half a second at 60 frames a second is 30, and a drag
    // with 3 moves takes one frame for the press, 3 for the moves and one for the release, 5 in
    // all. A dump reads the scene without running a frame.
    const std::vector<Case> cases = {
        {"frames 5", 5}, {"seconds 0.5", 30}, {"tap 10 10", 2}, {"drag 0 0 40 40 3", 5},
        {"type abc", 1}, {"back", 1},         {"load Board", 1}, {"dump", 0},
    };
    AutomationHooks::Shared().touch = [](TouchPhaseCommand, Vec2) {};
    AutomationHooks::Shared().back = [] {};
    AutomationHooks::Shared().text = [](const std::string&) {};
    int stepped = 0;
    std::vector<float> steps;
    // The hook replaces the session's own stepping, so it has to step the application itself;
    // otherwise Time::frameCount() would stand still and the second count below would fail.
    AutomationHooks::Shared().step = [&](float seconds) {
        ++stepped;
        steps.push_back(seconds);
        Application::Instance().Step(seconds);
    };
    for (const Case& c : cases) {
        // The frame count keeps growing from one case to the next, so the check uses the
        // difference, while `stepped` starts again at zero.
        const std::int64_t before = Time::frameCount();
        stepped = 0;
        ASSERT_TRUE(session.Execute(c.line)["ok"]) << c.line;
        EXPECT_EQ(stepped, c.frames) << c.line;
        EXPECT_EQ(Time::frameCount() - before, c.frames) << c.line;
    }
    for (float seconds : steps) EXPECT_FLOAT_EQ(seconds, Application::kFixedStep);
}

TEST_F(AutomationTest, FramesStopWhenTheWindowIsClosed) {
    int stepped = 0;
    AutomationHooks::Shared().step = [&](float seconds) {
        // The quit is requested before the fourth step, which still runs. The command then ends
        // early with an ok answer, leaving 96 of its 100 frames unrun.
        if (++stepped == 4) Application::Instance().RequestQuit();  // the window's close button
        Application::Instance().Step(seconds);
    };
    ASSERT_TRUE(session.Execute("frames 100")["ok"]);
    EXPECT_EQ(stepped, 4);
}

// One line to execute and a fragment its error must contain; the wording around the fragment is
// free to change.
struct BadLine {
    const char* line;
    const char* errorContains;
};

class AutomationErrors : public AutomationTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(AutomationErrors, AnswerAnErrorAndTheSessionGoesOn) {
    auto answer = session.Execute(GetParam().line);
    EXPECT_FALSE(answer["ok"]);
    EXPECT_NE(answer["error"].get<std::string>().find(GetParam().errorContains), std::string::npos) << answer.dump();
    // A valid command straight after the bad one shows that the error left the session usable.
    EXPECT_TRUE(session.Execute("frames 1")["ok"]);
}

// Some numbers sit just past a type's limit: 1e19 is above the largest signed 64-bit integer,
// about 9.22e18, and 1e39 is above the largest float, about 3.4e38. The last line is well-formed
// UTF-8, so it must fail at the object lookup instead, with the name's bytes unchanged in the
// message.
INSTANTIATE_TEST_SUITE_P(Lines, AutomationErrors,
                         ::testing::Values(BadLine{"jump 3", "unknown command"}, BadLine{"frames", "needs 1"},
                                           BadLine{"frames -2", "whole number"}, BadLine{"frames 1.5", "whole number"},
                                           BadLine{"load Nowhere", "no scene"}, BadLine{"touch sideways 1 2", "phase"},
                                           BadLine{"tap 10", "x and y"}, BadLine{"tap @Canvas/Missing", "no object"},
                                           BadLine{"dump Nope", "no object"}, BadLine{"clock soon", "number"},
                                           BadLine{"screenshot", "file path"},
                                           // Numbers no command can use (found by fuzzing the lines).
                                           BadLine{"seconds nan", "not a number"}, BadLine{"frames inf", "not a number"},
                                           BadLine{"clock +1111111111111111111111111111111111111186400", "out of range"},
                                           BadLine{"clock -1e300", "out of range"}, BadLine{"clock 1e19", "out of range"},
                                           BadLine{"clock 2026-13-40T99:00:00Z", "out of range"},
                                           BadLine{"tap 1e39 5", "out of range"},
                                           // Not UTF-8: a stray byte, an overlong slash, a surrogate,
                                           // past U+10FFFF, cut short; the command word too.
                                           BadLine{"dump \xff", "not valid UTF-8"},
                                           BadLine{"type \xc0\xaf", "not valid UTF-8"},
                                           BadLine{"load \xed\xa0\x80", "not valid UTF-8"},
                                           BadLine{"tap @\xf4\x90\x80\x80", "not valid UTF-8"},
                                           BadLine{"dump Caf\xc3", "not valid UTF-8"},
                                           BadLine{"\xfe\xff frames 1", "not valid UTF-8"},
                                           // Valid UTF-8 goes through to the command.
                                           BadLine{"dump Caff\xc3\xa8 \xf0\x9f\x98\x80", "no object Caff\xc3\xa8"}));

TEST_F(AutomationTest, DragFeedsBeganMovesAndEndedOneFrameApart) {
    std::vector<std::pair<TouchPhaseCommand, Vec2>> seen;
    std::vector<std::int64_t> frames;
    AutomationHooks::Shared().touch = [&](TouchPhaseCommand p, Vec2 at) {
        seen.emplace_back(p, at);
        // Noting the frame count with each touch lets the final loop prove that exactly one frame
        // ran between neighbouring touches.
        frames.push_back(Time::frameCount());
    };
    ASSERT_TRUE(session.Execute("drag 0 0 100 50 4")["ok"]);
    // Four moves plus Began and Ended make six touches. Index 2 is the second move, 2/4 of the way
    // from (0,0) to (100,50), hence (50,25).
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.front().first, TouchPhaseCommand::Began);
    EXPECT_EQ(seen[2].second, (Vec2{50, 25}));
    EXPECT_EQ(seen.back().first, TouchPhaseCommand::Ended);
    EXPECT_EQ(seen.back().second, (Vec2{100, 50}));
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1);
}

TEST_F(AutomationTest, TapOnANamedObjectUsesTheCentreOfItsScreenRectangle) {
    // Starts off the screen, so a tap that sends no Began touch cannot pass by chance.
    Vec2 tapped{-1, -1};
    AutomationHooks::Shared().touch = [&](TouchPhaseCommand p, Vec2 at) {
        if (p == TouchPhaseCommand::Began) tapped = at;
    };
    AutomationHooks::Shared().screenRect = [](const GameObject& o) -> std::optional<Rect> {
        if (o.Name() == "A") return Rect{10, 20, 100, 40};
        return std::nullopt;
    };
    ASSERT_TRUE(session.Execute("tap @Canvas/A")["ok"]);
    // The centre is the corner plus half the size: 10 + 100/2 = 60 and 20 + 40/2 = 40.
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
    // A signed value moves the pinned time by seconds: 23:59:00 plus 120 is 00:01:00 on the next
    // day, which falls in 2027.
    session.Execute("clock +120");
    EXPECT_EQ(Clock::UtcNow().year, 2027);
    session.Execute("clock system");
    EXPECT_FALSE(Clock::IsPinned());
}

TEST_F(AutomationTest, RunAnswersEachLineAndStopsAtQuit) {
    std::istringstream in("frames 2\n# a comment\n\nnope\nquit\nframes 5\n");
    std::ostringstream out;
    // Only "nope" counts as failed. The comment and the blank line get no answer, so the three
    // answers belong to "frames 2", "nope" and "quit".
    EXPECT_EQ(session.Run(in, out), 1);
    std::istringstream lines(out.str());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << line;
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Time::frameCount(), 2) << "nothing runs after quit";
}

// Every answer is one line of valid JSON, whatever the line or the scene holds.
TEST_F(AutomationTest, EveryAnswerIsValidJsonWhateverTheBytes) {
    // The text ends with the first two bytes of a three-byte character. The JSON library's default
    // dump throws on such bytes, so they have to be replaced before an answer is written.
    Scenes().ActiveScene()->FindByPath("Canvas/A")->AddComponent<engine::Label>().SetText("half a letter \xe2\x82");
    std::istringstream in("dump \xff\n\x80\x81\x82\ndump Canvas\nframes 1\n");
    std::ostringstream out;
    EXPECT_EQ(session.Run(in, out), 2);
    std::istringstream lines(out.str());
    std::vector<nlohmann::json> answers;
    for (std::string line; std::getline(lines, line);) {
        answers.push_back(nlohmann::json::parse(line, nullptr, false));
        EXPECT_FALSE(answers.back().is_discarded()) << line;
    }
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0]["command"], "dump");
    // Three stray continuation bytes become three replacement characters, whereas the cut-off
    // character in the label below becomes a single one.
    EXPECT_EQ(answers[1]["command"], "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd") << "echoed as U+FFFD";
    EXPECT_EQ(answers[2]["tree"]["children"][0]["text"], "half a letter \xef\xbf\xbd");
    EXPECT_TRUE(answers[3]["ok"]);
}

// A frame that breaks is no bad line: it is answered, then the session stops
// and the failure goes on to the main loop.
TEST_F(AutomationTest, ABrokenFrameIsAnsweredAndEndsTheSession) {
    struct Breaks : Component {
        void Update() override {
            // Throws from inside a frame, partway through the five requested, so the failure comes
            // from the scene and not from reading the command.
            if (Time::frameCount() >= 2) throw std::runtime_error("cell 9,9 is off the table");
        }
    };
    Scenes().ActiveScene()->CreateObject("Breaks").AddComponent<Breaks>();
    std::istringstream in("frames 5\nframes 1\n");
    std::ostringstream out;
    EXPECT_THROW(session.Run(in, out), FrameFailure);
    // Parses the whole output as one JSON value, which would throw if a second answer followed; so
    // "frames 1" was not answered.
    const auto answer = nlohmann::json::parse(out.str());
    EXPECT_FALSE(answer["ok"]);
    EXPECT_EQ(answer["command"], "frames");
    EXPECT_NE(answer["error"].get<std::string>().find("a frame failed: cell 9,9 is off the table"), std::string::npos);
    // The component is still in the scene and the frame count has not gone back, so the next frame
    // breaks again.
    EXPECT_THROW(session.Execute("frames 1"), FrameFailure) << "Execute lets it through too";
}

}  // namespace
