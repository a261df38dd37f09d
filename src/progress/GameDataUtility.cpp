#include "progress/GameDataUtility.h"

#include <algorithm>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "locale/CurrentLanguage.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "progress/GameplayData.h"
#include "puzzle/Level.h"

namespace {

// A copy of a file that was read with some values skipped; the file itself
// stays in use.
void CopyAside(const std::filesystem::path& path) {
    std::error_code error;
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

// The digits of a name's first run of digits, without leading zeros ("" for 0).
std::string_view LevelNumber(std::string_view name) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    auto first = std::ranges::find_if(name, isDigit);
    auto last = std::find_if_not(first, name.end(), isDigit);
    while (first != last && *first == '0') ++first;
    return name.substr(static_cast<std::size_t>(first - name.begin()), static_cast<std::size_t>(last - first));
}

// Numbers of any length compare exactly: shorter is smaller, then digit by digit.
bool NumberLess(std::string_view a, std::string_view b) {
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

engine::RecordLoad GameDataUtility::LoadGameDataFromJSON(GameData& gameData) {
    const std::filesystem::path path = GameDataPath();
    if (path.empty()) return engine::RecordLoad::Missing;
    bool skipped = false;
    const engine::RecordLoad result = engine::LoadRecordFile(path, [&](const nlohmann::json& object) {
        const GameData::ReadResult read = gameData.ReadJsonOver(object);
        skipped = read == GameData::ReadResult::SkippedKeys;
        return read != GameData::ReadResult::Rejected;
    });
    if (result == engine::RecordLoad::Loaded && skipped) CopyAside(path);
    return result;
}

bool GameDataUtility::SaveLevelData() { return SaveLevelData(GameplayData::Shared()); }

bool GameDataUtility::SaveLevelData(const GameplayData& gameplayData) {
    return SaveTo(LevelDataPath(), gameplayData.ToJson());
}

engine::RecordLoad GameDataUtility::LoadGamePlayDataFromJSON(GameplayData& gameplayData) {
    const std::filesystem::path path = LevelDataPath();
    if (path.empty()) return engine::RecordLoad::Missing;
    return engine::LoadRecordFile(path, [&](const nlohmann::json& object) { return gameplayData.ReadJsonOver(object); });
}

std::string GameDataUtility::GetLevelsPathBasedOnLanguage() { return GetLevelsPathBasedOnLanguage(CurrentLanguage::Get()); }

std::string GameDataUtility::GetLevelsPathBasedOnLanguage(LangCode language) {
    return language == LangCode::IT ? Constants::LEVELS_FOLDER_IT : Constants::LEVELS_FOLDER_EN;
}

bool GameDataUtility::LoadLevel(std::string_view levelName, const Level* levelTotest) {
    return LoadLevel(levelName, CurrentLanguage::Get(), levelTotest);
}

bool GameDataUtility::LoadLevel(std::string_view levelName, LangCode language, const Level* levelTotest) {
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
    SaveLevelData(gameplayData);
    return true;
}

std::vector<std::string> GameDataUtility::GetLevelsNamesInPlayingOrder(std::string_view folder) {
    std::vector<std::string> names = engine::Resources::List(folder);
    SortLevelNamesByNumber(names);
    return names;
}

void GameDataUtility::SortLevelNamesByNumber(std::vector<std::string>& names) {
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
