/*
 * Exercises SaveSystem against real files in the fixture's data folder and against a record
 * bundled with the game. Folder and file names are given relative to the data folder, and the
 * tests look at the result on disk through DataFile, Read and Exists. Loading hands the parsed
 * JSON to a callback.
 */
#include "progress/SaveSystem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ProgressFixture.h"

namespace {

using PelmorGames::SaveSystem;

class SaveSystemTest : public progress_test::ProgressFixture {};

TEST_F(SaveSystemTest, SavesLoadsAndDeletesAFolderOfTheDataFolder) {
    EXPECT_FALSE(SaveSystem::GameDirectoryExists("/slots/"));
    // ordered_json keeps insertion order, so "b" stays ahead of "a" in the exact text compared
    // below; plain json would sort the keys.
    ASSERT_TRUE(SaveSystem::Save("/slots/", "one.json", nlohmann::ordered_json{{"b", 2}, {"a", 1}}));
    EXPECT_TRUE(SaveSystem::GameDirectoryExists("/slots/"));
    EXPECT_EQ(Read(DataFile("slots/one.json")), R"({"b":2,"a":1})");

    int a = 0;
    EXPECT_TRUE(SaveSystem::Load("/slots/", "one.json", [&](const nlohmann::json& j) {
        a = j.value("a", 0);
        return true;
    }));
    EXPECT_EQ(a, 1);
    // The callback would return true, so the false result has to come from the missing file.
    EXPECT_FALSE(SaveSystem::Load("/slots/", "none.json", [](const nlohmann::json&) { return true; }));

    EXPECT_TRUE(SaveSystem::DeleteGameFolder("/slots/"));
    EXPECT_FALSE(SaveSystem::GameDirectoryExists("/slots/"));
}

TEST_F(SaveSystemTest, RefusesPlacesOutsideTheDataFolderAndTheFolderItself) {
    testsupport::WriteFile(DataFile("gamedata.json"), "{}");
    // Some of these resolve to the data folder itself ("/./"), others climb above it
    // ("/slots/../../"). "-sibling/" lacks the leading slash, so joining it straight onto the
    // folder path would name a neighbouring folder.
    for (const char* dir : {"", "/", "//", "/./", "/../", "/slots/../../", "-sibling/"}) {
        EXPECT_FALSE(SaveSystem::DeleteGameFolder(dir)) << dir;
        EXPECT_TRUE(Exists(DataFile("gamedata.json"))) << dir;
    }
    EXPECT_FALSE(SaveSystem::Save("/../", "escape.json", nlohmann::ordered_json::object()));
    // Here the climb sits in the file name, so checking the folder argument alone would not be
    // enough.
    EXPECT_FALSE(SaveSystem::Save("", "/../escape.json", nlohmann::ordered_json::object()));
    EXPECT_FALSE(Exists(DataFile("../escape.json")));
}

TEST_F(SaveSystemTest, ReadsBuiltInResources) {
    int start = 0;
    EXPECT_TRUE(SaveSystem::LoadFromResources("GameData/LevelCompleteStarsProgressionData", [&](const nlohmann::json& j) {
        start = j.value("_startProgressioneStartingPoint", 0);
        return true;
    }));
    EXPECT_EQ(start, 100);
    EXPECT_FALSE(SaveSystem::LoadJSONFromResources("GameData/NoSuchRecord"));
}

}  // namespace
