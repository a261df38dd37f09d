// Starting programs without a shell: the exit status comes back, a missing
// program is reported as not started, and arguments reach the program as
// they are (a shell would have split or run them).
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "engine/platform/Process.h"
#include "support/TempFolder.h"

namespace {

TEST(Process, RunsAndReportsTheExitStatus) {
    EXPECT_EQ(engine::Process::Run({"true"}), 0);
    EXPECT_EQ(engine::Process::Run({"false"}), 1);
    EXPECT_EQ(engine::Process::Run({"letterloom-no-such-program"}), std::nullopt);
    EXPECT_EQ(engine::Process::Run({}), std::nullopt);
    EXPECT_FALSE(engine::Process::Start({"letterloom-no-such-program"}));
}

TEST(Process, ArgumentsAreNotAShellLine) {
    testsupport::TempFolder folder;
    const std::string name = "a; b $(c) 'd' \"e\" & f";
    ASSERT_EQ(engine::Process::Run({"touch", (folder / name).string()}), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / name)) << "one file, named with the whole text";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator{}), 1);
}

TEST(Process, KnowsItsOwnPath) {
    const std::string self = engine::Process::SelfPath();
    ASSERT_FALSE(self.empty());
    EXPECT_TRUE(std::filesystem::exists(self));
}

}  // namespace
