/*
 * Checks that replacing a file leaves either the whole old text or the whole new one, wherever the
 * write is interrupted. Simulated faults cover each step of the write in a parameterized test, and
 * a forked process killed in mid-write covers real interruption. After a simulated fault the
 * target is read back and then written once more, since a leftover temporary file must not block
 * later writes. The remaining tests cover unusual contents, targets that cannot be written and
 * paths that are not regular files.
 */
#include "engine/storage/FileIO.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WriteFaultGuard.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::FaultGuard;
using testsupport::LogCapture;
using testsupport::TempFolder;
using testsupport::WriteFile;

// One planned interruption. Whether an old file existed decides what must be found when the rename
// did not happen: the old text, or no file at all.
struct InterruptedWrite {
    WriteStep step;
    WriteFault fault;
    bool hadOldFile;
};

void PrintTo(const InterruptedWrite& write, std::ostream* out) {
    *out << (write.fault == WriteFault::Fail ? "fail at " : "crash after ") << WriteStepName(write.step)
         << (write.hadOldFile ? ", over an old file" : ", new file");
}

// GoogleTest accepts only letters, digits and underscores in a parameter name and requires each to
// be unique, so spaces are removed and all three fields go into it.
std::string Name(const ::testing::TestParamInfo<InterruptedWrite>& info) {
    std::string name = WriteStepName(info.param.step);
    std::erase(name, ' ');
    name += info.param.fault == WriteFault::Fail ? "_Fail" : "_Crash";
    name += info.param.hadOldFile ? "_OverOldFile" : "_NewFile";
    return name;
}

// Combines each step with both faults and both starting states, four cases per step. The cast
// relies on the steps being numbered from 0 without gaps; a step added within kWriteStepCount is
// then covered without changes here.
std::vector<InterruptedWrite> AllInterruptions() {
    std::vector<InterruptedWrite> cases;
    for (int step = 0; step < kWriteStepCount; ++step)
        for (WriteFault fault : {WriteFault::Fail, WriteFault::Crash})
            for (bool hadOldFile : {true, false}) cases.push_back({static_cast<WriteStep>(step), fault, hadOldFile});
    return cases;
}

class InterruptedWriteTest : public ::testing::TestWithParam<InterruptedWrite> {};

TEST_P(InterruptedWriteTest, TargetHoldsOldOrNewTextAndLaterWritesWork) {
    const auto [step, fault, hadOldFile] = GetParam();
    TempFolder folder;
    const fs::path target = folder / "gamedata.json";
    const std::string oldText = R"({"_coins":150,"currentLevelName":"Level_004"})";
    const std::string newText = R"({"_coins":90,"currentLevelName":"Level_005","starsOwned":3})";
    if (hadOldFile) {
        ASSERT_TRUE(WriteTextFileAtomic(target, oldText));
    }

    {
        LogCapture log;
        // The guard lives only in this block, so the old file was written before the fault was set
        // and the later write runs without it.
        FaultGuard guard({step, fault});
        // False is expected even for a crash after the rename, when the new text is already in
        // place, so a false result does not prove that the old text is still there.
        EXPECT_FALSE(WriteTextFileAtomic(target, newText));
        if (fault == WriteFault::Fail) {
            EXPECT_TRUE(log.Contains("cannot write")) << "a failure must be logged";
        }
    }

    // Once the rename has happened the new text is the file; before it, the old one is.
    const bool renamed = step >= WriteStep::Rename && !(fault == WriteFault::Fail && step == WriteStep::Rename);
    // A failure at the rename means the rename did not take place, while a crash there comes after
    // it, hence the exception for that one step. The comparison with >= needs the steps to be
    // declared in the order they run.
    const std::optional<std::string> after = ReadTextFile(target);
    if (renamed)
        EXPECT_EQ(after, newText);
    else if (hadOldFile)
        EXPECT_EQ(after, oldText);
    else
        EXPECT_EQ(after, std::nullopt) << "no file beats an empty or partial one";

    // A failure tidies up; a crash may leave its temp behind, which must not matter.
    if (fault == WriteFault::Fail) {
        EXPECT_FALSE(fs::exists(AtomicWriteTempPath(target)));
    }

    // Shorter than both earlier texts, so leftover bytes from either would show up in the
    // comparison.
    const std::string laterText = R"({"_coins":75})";
    EXPECT_TRUE(WriteTextFileAtomic(target, laterText));
    EXPECT_EQ(ReadTextFile(target), laterText);
    EXPECT_FALSE(fs::exists(AtomicWriteTempPath(target)));
}

INSTANTIATE_TEST_SUITE_P(EveryStep, InterruptedWriteTest, ::testing::ValuesIn(AllInterruptions()), Name);

TEST(AtomicWriteTest, LeftoverTempOfAnyKindIsReplaced) {
    TempFolder folder;
    const fs::path target = folder / "levelData.json";
    const fs::path temp = AtomicWriteTempPath(target);
    // A long, half-written, read-only leftover: the new text must not end up mixed with it.
    WriteFile(temp, std::string(100000, 'x'));
    // An ordinary user cannot open a read-only file for writing but may remove it, because removal
    // depends on the rights of the folder.
    fs::permissions(temp, fs::perms::owner_read);

    EXPECT_TRUE(WriteTextFileAtomic(target, "short"));
    EXPECT_EQ(ReadTextFile(target), "short");
    EXPECT_FALSE(fs::exists(temp));
}

TEST(AtomicWriteTest, TextRoundTripsByteForByte) {
    TempFolder folder;
    // The explicit length of 10 keeps the bytes after the NUL, where a plain literal would end
    // after three. The empty text must come back as an empty string and not as a missing file, and
    // the last text is 3 MiB long.
    const std::vector<std::string> texts = {"", std::string("nul\0inside", 10), "caf\xC3\xA9\r\n\t",
                                            std::string(3 << 20, 'w')};
    for (const std::string& text : texts) {
        ASSERT_TRUE(WriteTextFileAtomic(folder / "record", text));
        EXPECT_EQ(ReadTextFile(folder / "record"), text) << "length " << text.size();
    }
}

TEST(AtomicWriteTest, ImpossibleTargetsFailWithALogAndLeaveNoTrace) {
    TempFolder folder;
    fs::create_directory(folder / "a-folder");
    WriteFile(folder / "a-folder" / "inside", "kept");
    // A parent that does not exist, a folder in the place of the file, and an empty path. The
    // folder has contents, so the check below can tell whether it was replaced or emptied.
    const std::vector<fs::path> targets = {folder / "missing-folder" / "file.json", folder / "a-folder", fs::path()};
    for (const fs::path& target : targets) {
        LogCapture log;
        EXPECT_FALSE(WriteTextFileAtomic(target, "text")) << target;
        EXPECT_FALSE(log.Empty()) << target;
    }
    EXPECT_EQ(ReadTextFile(folder / "a-folder" / "inside"), "kept");
    EXPECT_FALSE(fs::exists(AtomicWriteTempPath(folder / "a-folder")));
}

TEST(ReadTextFileTest, MissingIsQuietAndOnlyRegularFilesAreText) {
    TempFolder folder;
    {
        LogCapture log;
        EXPECT_EQ(ReadTextFile(folder / "nothing.json"), std::nullopt);
        EXPECT_EQ(ReadTextFile(folder / "no-folder" / "nothing.json"), std::nullopt);
        EXPECT_TRUE(log.Empty()) << "a missing save file is normal on a first launch";
    }
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here,
    // so a plain open would hang the test.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const fs::path& notText : {folder.Path(), folder / "pipe"}) {
        LogCapture log;
        EXPECT_EQ(ReadTextFile(notText), std::nullopt) << notText;  // and does not block on the pipe
        EXPECT_FALSE(log.Empty()) << notText;
    }
}

// The real thing: a process killed at an arbitrary moment while rewriting a file.
TEST(AtomicWriteTest, KilledWriterLeavesAWholeFile) {
    TempFolder folder;
    const fs::path target = folder / "gamedata.json";
    // Different letters and lengths make a mixture or a truncated copy of either text
    // recognisable.
    const std::string first(200000, 'a');
    const std::string second(300000, 'b');
    ASSERT_TRUE(WriteTextFileAtomic(target, first));

    for (int round = 0; round < 5; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no exit, so the child never returns into the test framework and ends
            // only by the kill. Odd turns write the first text and even turns the second.
            for (unsigned i = 0;; ++i) WriteTextFileAtomic(target, i % 2 ? first : second);
        }
        // Delays of 20, 35, 50, 65 and 80 ms make the kill land at different points of the write.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 15 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        // The child has been waited for, so nobody is writing any more. A temporary file it left
        // behind stays for the next round's writer to deal with.
        const std::optional<std::string> text = ReadTextFile(target);
        ASSERT_TRUE(text.has_value());
        EXPECT_TRUE(*text == first || *text == second) << "round " << round << ": " << text->size() << " bytes";
    }
}

}  // namespace
}  // namespace engine
