#pragma once
// The save files and level resources of the classic game.
//
// "gamedata.json" holds the player record and "levelData.json" the classic
// level in play, both in the data folder. Every write replaces one file
// atomically and touches no other, and leaves the same text in
// "<name>.bak", the last good copy. A file that cannot be used is logged and
// kept aside as "<name>.corrupt"; the record is then read from the backup if
// it is usable, else it keeps what it holds. A file that is used but had
// damaged values skipped is also copied aside, so the next save does not
// erase the evidence, and the skipped values come from the backup.
//
// Saves made during play (SaveGameDataInBackground, ...) are written off the
// main thread; the plain ones return once the file is on disk. All of them
// land in the order they were made, and every read waits for the writes
// still under way.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/RecordFile.h"
#include "locale/LangCode.h"

class Category;
class GameData;
class GameplayData;
class Level;

class GameDataUtility {
public:
    GameDataUtility() = delete;

    static std::filesystem::path GameDataPath();
    static std::filesystem::path LevelDataPath();

    // Writes the shared player record; false (logged) when the write failed,
    // leaving the previous file in place.
    static bool SaveGameData();
    static bool SaveGameData(const GameData& gameData);
    // Takes the record's text now and writes it off the main thread.
    static void SaveGameDataInBackground(const GameData& gameData);
    // Reads "gamedata.json" (or its backup) over `gameData` if it exists. When
    // neither gives a usable current level although a file was there, the
    // level held in "levelData.json" is taken as the current one, so that
    // starting a level does not overwrite the player's level in play.
    static engine::RecordLoad LoadGameDataFromJSON(GameData& gameData);

    // Writes the shared level in play.
    static bool SaveLevelData();
    static bool SaveLevelData(const GameplayData& gameplayData);
    static void SaveLevelDataInBackground(const GameplayData& gameplayData);
    // Reads "levelData.json" (or its backup) over `gameplayData` if it exists. The text is
    // read over a scratch copy first and used only when the result can be
    // played (LevelStateCheck); a state that cannot is logged, a copy of the
    // file is kept aside, the record is left untouched and `unusable` (when
    // given) is set. The file itself stays until a level is saved over it.
    static engine::RecordLoad LoadGamePlayDataFromJSON(GameplayData& gameplayData, bool* unusable = nullptr);

    // Whether the active scene plays a classic level, the only one
    // "levelData.json" may hold: not the arcade's generated levels, the
    // tutorial, a category's or a match's level. The scene says so itself
    // (LevelInPlayFilePolicy, answered by its play mode); a scene that does
    // not say keeps no level there.
    static bool ActiveScenePlaysClassicLevel();

    // Writes the shared player record and, where a classic level is in play,
    // the level, and returns once both are on disk (after anything still
    // queued). For the last moments of the process: quitting, a fatal error.
    static bool SaveEverythingNow();
    // Blocks until every save made so far is on disk.
    static void WaitForSaves();

    // "Levels/Production/EN" or "Levels/Production/IT".
    static std::string GetLevelsPathBasedOnLanguage();
    static std::string GetLevelsPathBasedOnLanguage(LangCode language);

    // Starts a classic level: the level given, else the resource
    // "<levels folder>/<levelName>"; the shared level in play is started
    // with it and 0 stars and "levelData.json" is written at once. False
    // (logged, nothing changed or written) when the resource is missing or
    // not a level.
    static bool LoadLevel(std::string_view levelName, const Level* levelTotest = nullptr);
    static bool LoadLevel(std::string_view levelName, LangCode language, const Level* levelTotest = nullptr);

    // The level resources of `folder`, in playing order.
    static std::vector<std::string> GetLevelsNamesInPlayingOrder(std::string_view folder);
    // Orders names by the number their first run of digits spells ("Level_2"
    // before "Level_10"); no digits counts as 0; equal numbers keep their order.
    static void SortLevelNamesByNumber(std::vector<std::string>& names);

    // --- categories ---
    // "<data folder>/<record name>"; empty (logged) for a name that is not safe.
    static std::filesystem::path CategoryDataPath(const Category& category);
    // Starts a category level in the shared level record (0 stars): the
    // level given, else "Categories/IT/<record>/<levelName>". Nothing is
    // written. Null (logged, nothing changed) when the level cannot be read.
    static GameplayData* LoadLevel(std::string_view levelName, Category& category, const Level* levelTotest = nullptr);
    // The category's progress file; false (logged) when it was not written.
    static bool SaveCategoryData(const Category& category);
    static void SaveCategoryDataInBackground(const Category& category);
    // Reads the category's file (or its backup) over it when there is one.
    static engine::RecordLoad LoadCategoryDataFromJSON(Category& category);

    // "Dictionaries/EnDictionary" or "Dictionaries/ItaDictionary".
    static std::string GetDictionaryPathBasedOnLanguage();
    static std::string GetDictionaryPathBasedOnLanguage(LangCode language);
    // The words of the dictionary: its text split at every comma, blanks and
    // line breaks around each entry removed, empty entries dropped. Empty
    // (logged) when the resource is missing.
    static std::vector<std::string> GetDictionaryBasedOnLanguage();
    static std::vector<std::string> GetDictionaryBasedOnLanguage(LangCode language);

    // "PEAR" in English, "MELA" in Italian.
    static std::string GetTutorialWordToFindBasedOnLanguage(LangCode language);
};
