/*
 * Checks where the game's data folder lies and which file names may be used in it. Each test moves
 * the process-wide root into a temporary folder, and the fixture moves it back afterwards. The
 * parameterized part sends each name through both the name check and the path building, which have
 * to agree.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::LogCapture;
using testsupport::TempFolder;

class DataFolderTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the root no longer points into temp_ when that
    // folder goes away.
    void TearDown() override { DataFolder::Set(previous_); }
    const fs::path previous_ = DataFolder::Root();
    TempFolder temp_;
};

TEST_F(DataFolderTest, SetCreatesTheFolderAndPathJoinsPlainNames) {
    const fs::path folder = temp_ / "deep/er/data";
    ASSERT_TRUE(DataFolder::Set(folder));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(DataFolder::Root(), folder);
    EXPECT_EQ(DataFolder::Path("gamedata.json"), folder / "gamedata.json");
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeKeepsThePreviousOne) {
    ASSERT_TRUE(DataFolder::Set(temp_.Path()));
    testsupport::WriteFile(temp_ / "a-file", "x");
    LogCapture log;
    // A regular file stands where a parent folder would be needed, so the folder cannot be
    // created.
    EXPECT_FALSE(DataFolder::Set(temp_ / "a-file" / "data"));
    EXPECT_FALSE(DataFolder::Set(""));
    EXPECT_EQ(DataFolder::Root(), temp_.Path());
    EXPECT_TRUE(log.Contains("data folder"));
}

TEST_F(DataFolderTest, DefaultIsThePerUserFolderOfTheGame) {
    // Point the platform's per-user location into the test folder rather than the real home.
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because the setenv that follows may invalidate the pointer from getenv; after that,
    // previous serves only to tell whether the variable was set.
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", temp_.Path().c_str(), 1);
    DataFolder::Reset();
    // Read while the variable still points into the test folder, in case the default is worked out
    // only on request.
    const fs::path root = DataFolder::Root();
    if (previous)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");

    // Both sides are made canonical so that a symbolic link in the temporary path does not make
    // equal folders look different.
    EXPECT_EQ(fs::weakly_canonical(root), fs::weakly_canonical(temp_ / "Letterloom/Letterloom"));
    EXPECT_TRUE(fs::is_directory(root));
}

struct NameCase {
    std::string name;
    bool safe;
};

class FileNameTest : public DataFolderTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(FileNameTest, OnlyPlainNamesStayInsideTheFolder) {
    ASSERT_TRUE(DataFolder::Set(temp_.Path()));
    const auto& [name, safe] = GetParam();
    LogCapture log;
    EXPECT_EQ(DataFolder::IsSafeFileName(name), safe);
    const fs::path path = DataFolder::Path(name);
    if (safe) {
        EXPECT_EQ(path.parent_path(), temp_.Path());
        EXPECT_TRUE(log.Empty());
    } else {
        // A refused name yields an empty path, which callers can test for, along with a log entry.
        EXPECT_TRUE(path.empty());
        EXPECT_TRUE(log.Contains("unsafe"));
    }
}

// Dots are refused only when they are the whole name, so "a..b" and ".hidden" pass. Backslashes
// count as separators on every platform, and 255 bytes is the longest name accepted. The explicit
// length of 11 keeps the part after the NUL, which a C function would not see: it would read just
// "day".
INSTANTIATE_TEST_SUITE_P(
    Names, FileNameTest,
    ::testing::Values(NameCase{"gamedata.json", true}, NameCase{"Animali", true}, NameCase{"12-3-2024", true},
                      NameCase{"Citt\xC3\xA0 e paesi", true}, NameCase{"a..b", true}, NameCase{".hidden", true},
                      NameCase{std::string(255, 'n'), true}, NameCase{"", false}, NameCase{".", false},
                      NameCase{"..", false}, NameCase{"../gamedata.json", false}, NameCase{"sub/file", false},
                      NameCase{"/etc/passwd", false}, NameCase{"..\\up", false}, NameCase{"dir\\file", false},
                      NameCase{std::string("day\0../../x", 11), false}, NameCase{std::string(256, 'n'), false}));

}  // namespace
}  // namespace engine
