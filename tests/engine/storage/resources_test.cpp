/*
 * Tests the lookup of game assets by relative path: which extension wins, what a folder listing
 * contains, which paths are refused and where the root comes from. The root is process-wide state,
 * so the fixture points it at a temporary tree before each test and resets it afterwards. Each
 * planted file contains its own relative path, which lets a test tell from the loaded text which
 * candidate was chosen. Failed lookups return an empty result and leave a message in the log
 * instead of throwing.
 */
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::LogCapture;
using testsupport::TempFolder;
using testsupport::WriteFile;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(assets_.Path());
        for (const char* file : {"Levels/Production/EN/Level_002.json", "Levels/Production/EN/Level_001.json",
                                 "Levels/Production/EN/Level_001.txt", "Levels/Production/EN/Level_010.json",
                                 "Levels/Production/EN/.DS_Store", "Localisation/game-texts.csv",
                                 "Localisation/game-texts.txt", "Dictionaries/EN", "GameData/GameData.json",
                                 "SFX/pop.ogg", "SFX/pop", "SFX/win.wav", "SFX/win.ogg", "Categories/IT/Animali/L1.json",
                                 "Categories/IT/Cibo/L1.json", "Categories/IT/readme.txt"})
            WriteFile(assets_ / file, file);  // each file holds its own name
        fs::create_directories(assets_ / "Levels/Production/EN/Level_099");  // a folder is not a level
    }
    void TearDown() override { Resources::ResetRoot(); }

    TempFolder assets_;
};

struct Resolution {
    const char* path;
    const char* file;  // nullptr: not found
};

// Combines the planted asset tree with one path and its expected file per case.
class ResolutionTest : public ResourcesTest, public ::testing::WithParamInterface<Resolution> {};

TEST_P(ResolutionTest, TriesJsonTxtCsvThenTheBarePath) {
    const auto [path, file] = GetParam();
    LogCapture log;
    const std::optional<fs::path> resolved = Resources::ResolvePath(path);
    // Loads by the same name separately, so path resolution and reading are both checked to agree
    // on the file.
    const std::optional<std::string> text = Resources::LoadText(path);
    if (file) {
        EXPECT_EQ(resolved, assets_ / file);
        EXPECT_EQ(text, file);
        EXPECT_TRUE(Resources::Exists(path));
        EXPECT_TRUE(log.Empty());
    } else {
        EXPECT_EQ(resolved, std::nullopt);
        EXPECT_EQ(text, std::nullopt);
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_TRUE(log.Contains(path)) << "a missing resource is named in the log";
    }
}

// Level_001 exists as .json and .txt and gives .json; game-texts exists as .txt and .csv and gives
// .txt. A name that already ends in .csv is found only as the bare path. Level_099 and EN are
// folders, which do not count as resources.
INSTANTIATE_TEST_SUITE_P(
    Paths, ResolutionTest,
    ::testing::Values(Resolution{"Levels/Production/EN/Level_001", "Levels/Production/EN/Level_001.json"},
                      Resolution{"Localisation/game-texts", "Localisation/game-texts.txt"},
                      Resolution{"Localisation/game-texts.csv", "Localisation/game-texts.csv"},
                      Resolution{"Dictionaries/EN", "Dictionaries/EN"},
                      Resolution{"GameData//GameData", "GameData/GameData.json"},
                      Resolution{"./GameData/GameData", "GameData/GameData.json"},
                      Resolution{"Levels/Production/EN/Level_003", nullptr},
                      Resolution{"Levels/Production/EN/Level_099", nullptr},
                      Resolution{"Levels/Production/EN", nullptr}));

TEST_F(ResourcesTest, BinaryAssetsResolveWithTheirOwnExtensions) {
    EXPECT_EQ(Resources::ResolveFile("SFX/win", {".wav", ".ogg"}), assets_ / "SFX/win.wav");
    EXPECT_EQ(Resources::ResolveFile("SFX/win", {".ogg", ".wav"}), assets_ / "SFX/win.ogg");
    // The bare name is the last resort: pop.ogg exists, but .ogg is not among the extensions asked
    // for, so the file without an extension is taken.
    EXPECT_EQ(Resources::ResolveFile("SFX/pop", {".wav"}), assets_ / "SFX/pop");
    EXPECT_EQ(Resources::ResolveFile("SFX/none", {".wav", ".ogg"}), std::nullopt);
}

TEST_F(ResourcesTest, ListGivesSortedNamesOnceWithoutExtensions) {
    EXPECT_EQ(Resources::List("Levels/Production/EN"),
              (std::vector<std::string>{"Level_001", "Level_002", "Level_010"}));
    EXPECT_EQ(Resources::List("Levels/Production/EN/"), Resources::List("Levels/Production/EN"));
    EXPECT_EQ(Resources::List("Categories/IT"), std::vector<std::string>{"readme"});
    EXPECT_EQ(Resources::ListFolders("Categories/IT"), (std::vector<std::string>{"Animali", "Cibo"}));

    LogCapture log;
    EXPECT_TRUE(Resources::List("Levels/Production/FR").empty());
    EXPECT_TRUE(log.Contains("Levels/Production/FR"));
}

class UnsafePathTest : public ResourcesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(UnsafePathTest, IsRefusedEverywhere) {
    const std::string& path = GetParam();
    // Something real to reach for, so a refusal is not mistaken for "not found".
    WriteFile(assets_.Path().parent_path() / "outside.json", "secret");
    LogCapture log;
    EXPECT_FALSE(Resources::IsSafePath(path));
    EXPECT_EQ(Resources::LoadText(path), std::nullopt);
    EXPECT_FALSE(Resources::Exists(path));
    EXPECT_EQ(Resources::ResolveFile(path, {".json"}), std::nullopt);
    EXPECT_TRUE(Resources::List(path).empty());
    EXPECT_TRUE(log.Contains("unsafe"));
    // The file lies outside the folder that assets_ owns, so it is removed explicitly.
    fs::remove(assets_.Path().parent_path() / "outside.json");
}

// "GameData/.." would stay inside the root and is refused all the same, so a parent step is enough
// for refusal. Backslashes are refused even without one. The last string gives its length, 14, to
// keep the part after the embedded NUL.
INSTANTIATE_TEST_SUITE_P(Paths, UnsafePathTest,
                         ::testing::Values("../outside", "Levels/../../outside", "..", "GameData/..",
                                           (fs::temp_directory_path() / "outside").string(), "/etc/passwd",
                                           "..\\outside", "Levels\\Production", std::string("GameData\0/../x", 14)));

TEST_F(ResourcesTest, RootComesFromSetRootThenTheEnvironmentThenTheBuild) {
    EXPECT_EQ(Resources::Root(), assets_.Path());

    const char* previous = std::getenv("LETTERLOOM_TEST_ASSETS");
    const std::string saved = previous ? previous : "";
    // Drops the root set by the fixture, which would otherwise take precedence over the variable.
    Resources::ResetRoot();
    ::setenv("LETTERLOOM_TEST_ASSETS", "/somewhere/assets", 1);
    EXPECT_EQ(Resources::Root(), "/somewhere/assets");
    ::unsetenv("LETTERLOOM_TEST_ASSETS");
    // With neither a set root nor the variable, the folder compiled in as a macro is used.
    EXPECT_EQ(Resources::Root(), LETTERLOOM_ASSETS_DIR);
    // If the variable was not set before, it has already been removed and nothing is left to
    // restore.
    if (previous) ::setenv("LETTERLOOM_TEST_ASSETS", saved.c_str(), 1);
}

}  // namespace
}  // namespace engine
