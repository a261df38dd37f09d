// What happens when something throws inside a frame: the frame comes out as
// a FrameFailure, and the guarded main loop logs it, lets the game save and
// returns a non-zero status instead of ending the process.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

// Throws from its Update once it is given something to throw.
struct Faulty : engine::Component {
    // Empty by default, so a new object gets through its frames until a test assigns the function.
    std::function<void()> thrower;
    void Update() override {
        if (thrower) thrower();
    }
};

struct FailureCase {
    const char* name;
    std::function<void()> thrower;  // what the frame throws
    const char* logged;             // a fragment of the error line
};

// Supplies a component that can break a frame on demand, placed in the scene that the fixture's
// application steps.
class MainLoopTest : public testsupport::EngineTest {
protected:
    Faulty& FaultyObject() { return EmptyScene().CreateObject("Faulty").AddComponent<Faulty>(); }
};

TEST_F(MainLoopTest, WhateverAFrameThrowsComesOutAsAFrameFailure) {
    // The two cases cover both kinds of throw: one derived from std::exception, whose what() text
    // must survive, and a plain int, which has no text to carry over.
    const FailureCase cases[] = {
        {"a standard exception keeps its message", [] { throw std::out_of_range("index 7 of 3"); }, "index 7 of 3"},
        {"anything else is named as such", [] { throw 42; }, "unknown type"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        Faulty& faulty = FaultyObject();
        // One frame runs while the thrower is still empty, so the failure below can only come from
        // the function assigned next.
        Frames(1);
        faulty.thrower = c.thrower;
        try {
            App().Step(engine::Application::kFixedStep);
            // Reached only if Step returns normally. Without it a swallowed exception would let
            // the case pass with nothing checked.
            ADD_FAILURE() << "the frame did not fail";
        } catch (const engine::FrameFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.logged), std::string::npos) << failure.what();
        }
    }
}

TEST_F(MainLoopTest, TheGuardedLoopLogsSavesAndReturnsNonZero) {
    struct Case {
        const char* name;
        bool frameFails;
        bool saveFails;
        int status;
        // Fragments that must appear as error lines; an empty list means that the log must stay
        // empty.
        std::vector<const char*> logged;
    };
    const Case cases[] = {
        {"a clean run keeps its status and saves nothing here", false, false, 5, {}},
        {"a broken frame", true, false, engine::Application::kExitAfterFailure,
         {"a frame failed: no such word", "saving and stopping"}},
        {"a save that breaks too is logged as well", true, true, engine::Application::kExitAfterFailure,
         {"a frame failed: no such word", "after the failure: disk full"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Faulty& faulty = FaultyObject();
        // Created after the scene is set up, so it captures only what the guarded run logs.
        testsupport::LogCapture log;
        int saves = 0;
        const int status = App().RunGuarded(
            [&] {
                // Set inside the guarded function, so the exception is thrown from StepFrames and
                // the return of 5 is never reached. In the clean case the three frames pass and
                // that 5 must come back unchanged.
                if (c.frameFails) faulty.thrower = [] { throw std::runtime_error("no such word"); };
                App().StepFrames(3);
                return 5;
            },
            [&] {
                // Counted before the possible throw, so a save that fails still counts as one
                // attempt.
                ++saves;
                if (c.saveFails) throw std::runtime_error("disk full");
            });
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(saves, c.frameFails ? 1 : 0);
        EXPECT_EQ(App().QuitRequested(), c.frameFails) << "a failed loop asks the process to stop";
        for (const char* line : c.logged) EXPECT_TRUE(log.Has(line, engine::LogLevel::Error)) << line;
        if (c.logged.empty()) {
            EXPECT_TRUE(log.Empty());
        }
        // A failed case leaves a quit request on the application, which the next case uses again.
        App().ResetForTests();
    }
}

}  // namespace
