/*
 * Checks a process-wide list of named launch steps: steps added before the launch wait for
 * RunOnce, which runs them in order and returns true the first time only. The steps append their
 * names to the fixture's vector, so the tests compare the real order of calls with the expected
 * one.
 */
#include "engine/app/LaunchSteps.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace {

class LaunchStepsTest : public ::testing::Test {
protected:
    // The step list is static, and the steps' lambdas capture the fixture. It is reset before a
    // test so none starts with old steps, and after it so none outlives the fixture it points to.
    void SetUp() override { engine::LaunchSteps::ResetForTests(); }
    void TearDown() override { engine::LaunchSteps::ResetForTests(); }
    std::vector<std::string> ran;
};

TEST_F(LaunchStepsTest, StepsRunOnceInTheOrderAdded) {
    engine::LaunchSteps::Add("first", [&] { ran.push_back("first"); });
    engine::LaunchSteps::Add("second", [&] { ran.push_back("second"); });
    EXPECT_FALSE(engine::LaunchSteps::HasRun());
    EXPECT_TRUE(ran.empty()) << "nothing runs before the launch";

    EXPECT_TRUE(engine::LaunchSteps::RunOnce());
    EXPECT_FALSE(engine::LaunchSteps::RunOnce());
    EXPECT_TRUE(engine::LaunchSteps::HasRun());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(LaunchStepsTest, StepAddedAfterTheLaunchRunsAtOnceAndOnlyOnce) {
    engine::LaunchSteps::Add("adds another", [&] {
        ran.push_back("outer");
        // Added while RunOnce is still working through the list; it must neither be lost nor run
        // before "outer" has recorded itself.
        engine::LaunchSteps::Add("inner", [&] { ran.push_back("inner"); });
    });
    testsupport::LogCapture log;
    engine::LaunchSteps::RunOnce();
    engine::LaunchSteps::Add("late", [&] { ran.push_back("late"); });
    engine::LaunchSteps::RunOnce();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner", "late"}));
    EXPECT_TRUE(log.Has("step \"late\" added after the launch"));
}

TEST_F(LaunchStepsTest, FailingStepIsLoggedAndTheNextStillRuns) {
    engine::LaunchSteps::Add("broken", [] { throw std::runtime_error("no SDK"); });
    engine::LaunchSteps::Add("fine", [&] { ran.push_back("fine"); });
    testsupport::LogCapture log(engine::LogLevel::Error);
    engine::LaunchSteps::RunOnce();
    EXPECT_EQ(ran, std::vector<std::string>{"fine"});
    EXPECT_TRUE(log.Has("launch: step \"broken\" failed: no SDK", engine::LogLevel::Error));
}

}  // namespace
