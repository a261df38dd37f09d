/*
 * Runs the hand-over of saves from an earlier folder to the current one on real directories under
 * a temporary folder. ReadTree and WriteTree turn a directory into a map from relative path to
 * bytes and back, so one equality check compares a whole tree. The table calls
 * TakeOverEarlierFolder with both paths given, while the last test reaches the same move through
 * DataFolder::Root with XDG_DATA_HOME redirected. That test changes process-wide state, and puts
 * the variable and the data folder back before it checks anything.
 */
#include "engine/storage/EarlierDataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/storage/DataFolder.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;
using testsupport::WriteFile;

using Files = std::map<std::string, std::string>;  // relative path -> bytes

// A missing folder gives the same empty map as an empty one, and subdirectories leave no entry of
// their own. Where that difference matters, existence has to be checked separately.
Files ReadTree(const fs::path& folder) {
    Files files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(entry.path(), folder).string()] = bytes.str();
    }
    return files;
}

// An empty map touches nothing, not even the folder itself, so it may be passed with a path that
// cannot be created.
void WriteTree(const fs::path& folder, const Files& files) {
    for (const auto& [name, bytes] : files) WriteFile(folder / name, bytes);
}

const Files kEarlierSaves = {{"gamedata.json", R"({"coins":120})"}, {"preferences.json", R"({"music":false})"},
                             {"Categories/Animals.json", R"({"found":3})"}};
const Files kNewSaves = {{"gamedata.json", R"({"coins":5})"}};

enum class Expect { Current, Earlier };

struct TakeOverCase {
    std::string name;
    bool currentExists;   // as SDL leaves it: made, empty
    Files currentFiles;
    bool earlierExists;
    Files earlierFiles;
    bool blockCurrent;    // the new folder's parent is a file: nothing can be made there
    Expect used;
    Files inCurrent;      // afterwards
    Files inEarlier;
    // Tells whether Pelmor exists at the end. False covers both a parent removed after the move
    // and one that was never made.
    bool earlierParentKept;
};

void PrintTo(const TakeOverCase& c, std::ostream* out) { *out << c.name; }

class TakeOverTest : public ::testing::TestWithParam<TakeOverCase> {
protected:
    TempFolder temp_;
};

TEST_P(TakeOverTest, SavesAreMovedOrKeptNeverLost) {
    const TakeOverCase& c = GetParam();
    // In the blocked case a regular file named "blocked" stands where a directory is needed, so
    // creating anything below it fails whatever the user's permissions are.
    const fs::path current = c.blockCurrent ? temp_ / "blocked/Letterloom/Letterloom" : temp_ / "Letterloom/Letterloom";
    const fs::path earlier = temp_ / "Pelmor/Letterloom";
    if (c.blockCurrent) WriteFile(temp_ / "blocked", "a file");
    else if (c.currentExists) fs::create_directories(current);
    WriteTree(current, c.currentFiles);
    if (c.earlierExists) fs::create_directories(earlier);
    WriteTree(earlier, c.earlierFiles);
    testsupport::LogCapture log;

    const fs::path used = DataFolder::TakeOverEarlierFolder(current, earlier);

    EXPECT_EQ(used, c.used == Expect::Current ? current : earlier);
    // A path below a regular file counts as not found, so the blocked case gives an empty map here
    // rather than an exception.
    EXPECT_EQ(ReadTree(current), c.inCurrent);
    EXPECT_EQ(ReadTree(earlier), c.inEarlier);
    EXPECT_EQ(fs::exists(temp_ / "Pelmor"), c.earlierParentKept);
}

// When both folders hold saves nothing is merged: coins 5 stays in the current folder and coins
// 120 in the earlier one.
INSTANTIATE_TEST_SUITE_P(
    Folders, TakeOverTest,
    ::testing::Values(
        TakeOverCase{"EarlierIntoTheFreshFolder", true, {}, true, kEarlierSaves, false, Expect::Current, kEarlierSaves, {}, false},
        TakeOverCase{"EarlierIntoAMissingFolder", false, {}, true, kEarlierSaves, false, Expect::Current, kEarlierSaves, {}, false},
        TakeOverCase{"BothHoldSavesBothKept", true, kNewSaves, true, kEarlierSaves, false, Expect::Current, kNewSaves, kEarlierSaves, true},
        TakeOverCase{"NoEarlierFolder", true, {}, false, {}, false, Expect::Current, {}, {}, false},
        TakeOverCase{"EmptyEarlierFolderIgnored", true, {}, true, {}, false, Expect::Current, {}, {}, true},
        TakeOverCase{"UnmovableEarlierReadInPlace", false, {}, true, kEarlierSaves, true, Expect::Earlier, {}, kEarlierSaves, true}),
    [](const auto& info) { return info.param.name; });

TEST(EarlierFolderOfTest, SwapsTheOrganisationKeepingTheApplication) {
    // The second call ends in a separator, which gives the path an empty last component; the
    // result must still be the same as without it.
    EXPECT_EQ(DataFolder::EarlierFolderOf("/home/p/.local/share/Letterloom/Letterloom"), "/home/p/.local/share/Pelmor/Letterloom");
    EXPECT_EQ(DataFolder::EarlierFolderOf("/home/p/.local/share/Letterloom/Letterloom/"), "/home/p/.local/share/Pelmor/Letterloom");
}

// Through the default folder, as a player updating from an earlier build meets it.
TEST(DefaultDataFolderTest, AnEarlierSaveFolderIsMovedIntoTheNewOne) {
    TempFolder temp;
    const fs::path previous = DataFolder::Root();
    WriteTree(temp / "Pelmor/Letterloom", kEarlierSaves);
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string savedXdg = xdg ? xdg : "";
    ::setenv("XDG_DATA_HOME", temp.Path().c_str(), 1);
    DataFolder::Reset();
    // Must run while the variable still points at the temporary folder, since this call is
    // expected to do the move.
    const fs::path root = DataFolder::Root();
    if (xdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    DataFolder::Set(previous);

    EXPECT_EQ(fs::weakly_canonical(root), fs::weakly_canonical(temp / "Letterloom/Letterloom"));
    EXPECT_EQ(ReadTree(root), kEarlierSaves);
    EXPECT_FALSE(fs::exists(temp / "Pelmor"));
}

}  // namespace
}  // namespace engine
