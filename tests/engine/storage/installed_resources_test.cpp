/*
 * Checks how the game's resources are found from the folder of its executable, by laying out small
 * file trees and asking FolderBeside about each. A hit is share/letterloom next to the
 * executable's folder; anything else must give nullopt.
 */
#include "engine/storage/InstalledResources.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;
using testsupport::WriteFile;

struct LayoutCase {
    std::string name;
    std::vector<std::string> files;  // made under the temporary folder
    std::string executableFolder;    // relative to it
    std::string found;               // relative to it; empty: none
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class InstalledLayoutTest : public ::testing::TestWithParam<LayoutCase> {
protected:
    TempFolder temp_;
};

TEST_P(InstalledLayoutTest, ResourcesAreFoundBesideTheExecutablesFolder) {
    const LayoutCase& c = GetParam();
    for (const auto& file : c.files) WriteFile(temp_ / file, "x");
    const auto found = InstalledResources::FolderBeside(temp_ / c.executableFolder);
    if (c.found.empty()) {
        EXPECT_EQ(found, std::nullopt);
    } else {
        ASSERT_TRUE(found.has_value());
        // Both sides are made canonical so that "..", a trailing separator or a symbolic link in
        // the temporary path cannot make equal folders differ.
        EXPECT_EQ(fs::weakly_canonical(*found), fs::weakly_canonical(temp_ / c.found));
    }
}

// From usr/bin the answer is usr/share/letterloom. BuildFolder has assets but no share folder, and
// AFileInItsPlace has a regular file of the right name, so the name existing is not enough.
INSTANTIATE_TEST_SUITE_P(
    Layouts, InstalledLayoutTest,
    ::testing::Values(
        LayoutCase{"UsrPrefix", {"usr/bin/letterloom", "usr/share/letterloom/GameData/GameData.json"}, "usr/bin",
                   "usr/share/letterloom"},
        LayoutCase{"TrailingSeparator", {"opt/ll/bin/letterloom", "opt/ll/share/letterloom/GameData/GameData.json"},
                   "opt/ll/bin/", "opt/ll/share/letterloom"},
        LayoutCase{"BuildFolder", {"build/app/letterloom", "build/assets/GameData/GameData.json"}, "build/app", ""},
        LayoutCase{"ShareWithoutTheGame", {"usr/bin/letterloom", "usr/share/other/x"}, "usr/bin", ""},
        LayoutCase{"AFileInItsPlace", {"usr/bin/letterloom", "usr/share/letterloom"}, "usr/bin", ""}),
    [](const auto& info) { return info.param.name; });

// An empty path must not turn into a search relative to the working directory.
TEST(InstalledFolderTest, NoFolderFindsNothing) { EXPECT_EQ(InstalledResources::FolderBeside(""), std::nullopt); }

TEST(InstalledResourcesTest, ATestExecutableIsNotAnInstalledGame) {
    // The test runs from the build folder, which has no share/letterloom beside it.
    EXPECT_EQ(InstalledResources::OfThisExecutable(), std::nullopt);
}

}  // namespace
}  // namespace engine
