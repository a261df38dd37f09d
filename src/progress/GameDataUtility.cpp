/*
 * Moves the player record and the classic level in play between memory and their two files, and
 * finds the level and dictionary resources for a language. Both ways of saving take finished JSON,
 * so the record may change once the call returns. Loading hands LoadRecordFile a callback whose
 * answer says whether the content was usable. The player record is read in place and patched from
 * its backup, while a level is checked on a scratch copy and taken whole or not at all. Starting a
 * level replaces the shared GameplayData and writes it at once.
 */
#include "progress/GameDataUtility.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/SceneLookup.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "locale/CurrentLanguage.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "progress/GameplayData.h"
#include "progress/LevelInPlayFilePolicy.h"
#include "progress/LevelStateCheck.h"
#include "puzzle/Level.h"

namespace {

// A copy of a file that was read with some values skipped, or whose record
// was refused; the file itself stays where it is.
void CopyAside(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload reports failure without throwing, so a failed copy does not stop the
    // load. An earlier copy under the same name is overwritten, so only the latest is kept.
    std::filesystem::copy_file(path, engine::CorruptPath(path), std::filesystem::copy_options::overwrite_existing,
                               error);
    if (error)
        engine::Log::Error("storage: cannot keep a copy of " + path.string() + ": " + error.message());
    else
        engine::Log::Warning("storage: kept a copy of " + path.string() + " with its damaged values");
}

bool SaveTo(const std::filesystem::path& path, const nlohmann::ordered_json& record) {
    if (path.empty()) return false;  // no data folder: logged by DataFolder
    const bool saved = engine::SaveRecordFile(path, record);
    if (!saved) engine::Log::Error("storage: " + path.filename().string() + " was not saved; the previous one stays");
    return saved;
}

void SaveInBackground(const std::filesystem::path& path, const nlohmann::ordered_json& record) {
    if (!path.empty()) engine::SaveRecordFileInBackground(path, record);
}

// The name of the level that "levelData.json" (or its backup) holds, if any.
std::optional<std::string> LevelNameInLevelData() {
    const std::filesystem::path path = GameDataUtility::LevelDataPath();
    if (path.empty()) return std::nullopt;
    // The file itself is asked first, the backup only if the file is missing, unparsable or has no
    // levelName string.
    for (const std::filesystem::path& file : {path, engine::BackupPath(path)}) {
        const std::optional<std::string> text = engine::ReadTextFile(file);
        if (!text) continue;
        // With exceptions off, text that is not JSON gives a discarded value, for which
        // is_object() is false, so the loop simply moves on.
        const nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
        if (parsed.is_object() && parsed.contains("levelName") && parsed["levelName"].is_string())
            return parsed["levelName"].get<std::string>();
    }
    return std::nullopt;
}

// The player record was lost: without this, the first level would start and
// replace the level in play. The player goes on with that level, counted as
// reached in playing order.
void TakeCurrentLevelFromLevelData(ClassicProgress& progress) {
    if (progress.Lists(progress.currentLevelName())) return;
    const std::optional<std::string> name = LevelNameInLevelData();
    if (!name || !progress.Lists(*name)) return;
    // Turns the place in the list into a level number counted from 1: index 11 gives 12. With 5
    // levels completed the count rises to 12, with 20 it stays 20, so progress is not lowered.
    // This relies on the Lists(*name) check above, since a name not found would yield the list's
    // size.
    const auto index = std::ranges::find(progress.gameLevelsNames(), *name) - progress.gameLevelsNames().begin();
    progress.SetCurrentLevelName(*name);
    progress.SetLevelsCompleted(std::max(progress.LevelsCompleted(), static_cast<std::int32_t>(index) + 1));
    engine::Log::Warning("storage: the player record was unusable; going on with \"" + *name +
                         "\" from levelData.json");
}

// The digits of a name's first run of digits, without leading zeros ("" for 0).
std::string_view LevelNumber(std::string_view name) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    auto first = std::ranges::find_if(name, isDigit);
    auto last = std::find_if_not(first, name.end(), isDigit);
    while (first != last && *first == '0') ++first;
    // "Level_012b7" gives "12": the run ends at the b, and the 7 is not looked at. With no digits
    // both iterators are at the end and the result is empty, the same as for "Level_0".
    return name.substr(static_cast<std::size_t>(first - name.begin()), static_cast<std::size_t>(last - first));
}

// Numbers of any length compare exactly: shorter is smaller, then digit by digit.
bool NumberLess(std::string_view a, std::string_view b) {
    // "9" is less than "10" because it is shorter, though as text it would come after. This holds
    // only without leading zeros, which LevelNumber removes.
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto begin = text.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) return {};
    const auto end = text.find_last_not_of(kBlanks);
    return text.substr(begin, end - begin + 1);
}

}  // namespace

std::filesystem::path GameDataUtility::GameDataPath() { return engine::DataFolder::Path(Constants::GAME_DATA_FILE_NAME); }

std::filesystem::path GameDataUtility::LevelDataPath() {
    return engine::DataFolder::Path(Constants::LEVEL_DATA_FILE_NAME);
}

bool GameDataUtility::SaveGameData() { return SaveGameData(GameData::Shared()); }

bool GameDataUtility::SaveGameData(const GameData& gameData) { return SaveTo(GameDataPath(), gameData.ToJson()); }

void GameDataUtility::SaveGameDataInBackground(const GameData& gameData) {
    // ToJson builds a separate value here, on the calling thread, so the background write does not
    // read the live record.
    SaveInBackground(GameDataPath(), gameData.ToJson());
}

engine::RecordLoad GameDataUtility::LoadGameDataFromJSON(GameData& gameData) {
    const std::filesystem::path path = GameDataPath();
    if (path.empty()) return engine::RecordLoad::Missing;
    const auto read = [&gameData](const nlohmann::json& object) {
        return gameData.ReadJsonOver(object) != GameData::ReadResult::Rejected;
    };
    std::optional<nlohmann::json> skippedFrom;  // a file read with some values skipped
    const engine::RecordLoad result = engine::LoadRecordFile(path, [&](const nlohmann::json& object) {
        const GameData::ReadResult outcome = gameData.ReadJsonOver(object);
        // The parsed object is copied because it is needed again after LoadRecordFile has
        // returned.
        if (outcome == GameData::ReadResult::SkippedKeys) skippedFrom = object;
        return outcome != GameData::ReadResult::Rejected;
    });
    bool usable = result == engine::RecordLoad::Loaded || result == engine::RecordLoad::Restored;
    // Only for Loaded: with Restored the values already came from the backup, so there is no
    // further source for the skipped ones.
    if (result == engine::RecordLoad::Loaded && skippedFrom) {
        CopyAside(path);
        // The backup gives the values skipped; the file's good values still win.
        usable = engine::ReadBackupOver(path, read);
        if (usable) {
            // Third read, with the file's values on top. If the file has 80 coins and a broken
            // hint price, and the backup 60 coins and a price of 50, the record holds 80 coins,
            // then 60 with the price 50, and ends with 80 coins and the price 50.
            gameData.ReadJsonOver(*skippedFrom);
            engine::Log::Warning("storage: the damaged values of " + path.filename().string() +
                                 " were taken from its backup");
        }
    }
    if (result != engine::RecordLoad::Missing && !usable) TakeCurrentLevelFromLevelData(gameData.Classic());
    // The saved list replaced the one built from the resources, so levels shipped since that save
    // are missing from it until they are added here.
    if (usable) gameData.Classic().AddLaterShippedLevels(GetLevelsNamesInPlayingOrder(GetLevelsPathBasedOnLanguage()));
    return result;
}

bool GameDataUtility::SaveLevelData() { return SaveLevelData(GameplayData::Shared()); }

bool GameDataUtility::SaveLevelData(const GameplayData& gameplayData) {
    return SaveTo(LevelDataPath(), gameplayData.ToJson());
}

void GameDataUtility::SaveLevelDataInBackground(const GameplayData& gameplayData) {
    SaveInBackground(LevelDataPath(), gameplayData.ToJson());
}

engine::RecordLoad GameDataUtility::LoadGamePlayDataFromJSON(GameplayData& gameplayData, bool* unusable) {
    if (unusable) *unusable = false;
    const std::filesystem::path path = LevelDataPath();
    if (path.empty()) return engine::RecordLoad::Missing;
    bool refused = false;
    const engine::RecordLoad result = engine::LoadRecordFile(path, [&](const nlohmann::json& object) {
        GameplayData read;  // never enabled: it hears no game events
        read.CopyStateFrom(gameplayData);
        if (!read.ReadJsonOver(object)) return false;
        if (const std::optional<std::string> fault = LevelStateCheck::FindFault(read)) {
            engine::Log::Error("storage: " + path.filename().string() + " holds no playable level (" + *fault +
                               "); it is not used");
            refused = true;
            // False would tell LoadRecordFile that the content is unusable and send it to the
            // backup. The result therefore reads as a success although gameplayData is unchanged,
            // and callers tell the difference by the unusable flag.
            return true;  // well-formed: the file stays where it is
        }
        gameplayData.CopyStateFrom(read);
        return true;
    });
    if (refused) {
        CopyAside(path);
        if (unusable) *unusable = true;
    }
    return result;
}

bool GameDataUtility::ActiveScenePlaysClassicLevel() {
    const engine::Scene* scene = engine::SceneManager::Instance().ActiveScene();
    // No active scene, or a scene without a policy, counts as no.
    const LevelInPlayFilePolicy* policy = scene ? engine::FindInScene<LevelInPlayFilePolicy>(*scene) : nullptr;
    return policy && policy->KeepsLevelInPlayFile();
}

bool GameDataUtility::SaveEverythingNow() {
    bool saved = SaveGameData();
    // SaveLevelData stands on the left of && so that the level is written even when the player
    // record failed; the result is true only if both succeeded.
    if (ActiveScenePlaysClassicLevel()) saved = SaveLevelData() && saved;
    return saved;
}

void GameDataUtility::WaitForSaves() { engine::WaitForRecordWrites(); }

std::string GameDataUtility::GetLevelsPathBasedOnLanguage() { return GetLevelsPathBasedOnLanguage(CurrentLanguage::Get()); }

std::string GameDataUtility::GetLevelsPathBasedOnLanguage(LangCode language) {
    // Every language other than Italian gets the English folder.
    return language == LangCode::IT ? Constants::LEVELS_FOLDER_IT : Constants::LEVELS_FOLDER_EN;
}

bool GameDataUtility::LoadLevel(std::string_view levelName, const Level* levelTotest) {
    return LoadLevel(levelName, CurrentLanguage::Get(), levelTotest);
}

bool GameDataUtility::LoadLevel(std::string_view levelName, LangCode language, const Level* levelTotest) {
    // Declared outside the if because levelTotest may point at it until Init has used it.
    Level loaded;
    if (!levelTotest) {
        const std::string path = GetLevelsPathBasedOnLanguage(language) + "/" + std::string(levelName);
        const std::optional<std::string> text = engine::Resources::LoadText(path);
        if (!text || !loaded.ReadJsonText(*text, path) || loaded.TableSizeX() <= 0 || loaded.TableSizeY() <= 0) {
            engine::Log::Error("levels: cannot start \"" + std::string(levelName) + "\": " + path +
                               " is missing or not a level");
            return false;
        }
        levelTotest = &loaded;
    }
    GameplayData& gameplayData = GameplayData::Shared();
    gameplayData.Init(std::string(levelName), levelTotest->Table.value_or(LetterTable()), levelTotest->Words,
                      levelTotest->levelArgument, 0);
    // The outcome is not passed on: true means the level was started, and a failed write is only
    // logged by SaveTo.
    SaveLevelData(gameplayData);
    return true;
}

std::vector<std::string> GameDataUtility::GetLevelsNamesInPlayingOrder(std::string_view folder) {
    std::vector<std::string> names = engine::Resources::List(folder);
    SortLevelNamesByNumber(names);
    return names;
}

void GameDataUtility::SortLevelNamesByNumber(std::vector<std::string>& names) {
    // The sort is stable, so "Level_02" and "Level_2", both number 2, stay in the order the folder
    // listed them.
    std::ranges::stable_sort(names, [](const std::string& a, const std::string& b) {
        return NumberLess(LevelNumber(a), LevelNumber(b));
    });
}

std::string GameDataUtility::GetDictionaryPathBasedOnLanguage() {
    return GetDictionaryPathBasedOnLanguage(CurrentLanguage::Get());
}

std::string GameDataUtility::GetDictionaryPathBasedOnLanguage(LangCode language) {
    return language == LangCode::IT ? Constants::DICTIONARY_IT_RESOURCE : Constants::DICTIONARY_EN_RESOURCE;
}

std::vector<std::string> GameDataUtility::GetDictionaryBasedOnLanguage() {
    return GetDictionaryBasedOnLanguage(CurrentLanguage::Get());
}

std::vector<std::string> GameDataUtility::GetDictionaryBasedOnLanguage(LangCode language) {
    const std::string path = GetDictionaryPathBasedOnLanguage(language);
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    std::vector<std::string> words;
    if (!text) return words;
    std::string_view rest = *text;
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);  // a byte-order mark from an editor
    // Takes one entry per turn: "PEAR,, APPLE" gives PEAR, then an empty entry that is dropped,
    // then APPLE. When no comma is left, substr(0, npos) takes the whole rest, and the loop ends
    // after that entry.
    for (;;) {
        const auto comma = rest.find(',');
        // A line break inside an entry would become a letter of the grid.
        const std::string_view entry = Trim(rest.substr(0, comma));
        if (!entry.empty()) words.emplace_back(entry);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return words;
}

std::string GameDataUtility::GetTutorialWordToFindBasedOnLanguage(LangCode language) {
    return language == LangCode::IT ? "MELA" : "PEAR";
}
