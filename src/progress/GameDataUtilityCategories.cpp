// The category operations of GameDataUtility: a category level started in
// memory, and each category's progress file.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/RecordFile.h"
#include "engine/storage/Resources.h"
#include "progress/Category.h"
#include "progress/CategoryUtility.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"
#include "puzzle/Level.h"

// Each save and load method below gets its path here, so the name check cannot be bypassed by one
// of them. An empty path is the sign for no file, and callers test for it before touching storage.
std::filesystem::path GameDataUtility::CategoryDataPath(const Category& category) {
    if (!Category::IsSafeRecordName(category.name())) {
        engine::Log::Error("storage: the category name \"" + category.name() +
                           "\" could reach outside the data folder; it has no file");
        return {};
    }
    return engine::DataFolder::Path(category.name());
}

GameplayData* GameDataUtility::LoadLevel(std::string_view levelName, Category& category, const Level* levelTotest) {
    // Declared outside the if because levelTotest may be pointed at it; it has to live until Init
    // has copied from it.
    Level loaded;
    if (!levelTotest) {
        const std::string path = CategoryUtility::GetLocalisedCategoryLevelsUrl(category) + "/" + std::string(levelName);
        const std::optional<std::string> text =
            engine::Resources::IsSafePath(path) ? engine::Resources::LoadText(path) : std::nullopt;
        // The order matters: the text is dereferenced only once it exists, and the sizes mean
        // something only after the JSON was read. A level passed in by the caller skips these
        // checks.
        if (!text || !loaded.ReadJsonText(*text, path) || loaded.TableSizeX() <= 0 || loaded.TableSizeY() <= 0) {
            engine::Log::Error("categories: cannot start \"" + std::string(levelName) + "\": " + path +
                               " is missing or not a level");
            return nullptr;
        }
        levelTotest = &loaded;
    }
    GameplayData& gameplayData = GameplayData::Shared();
    // A level without a table starts with an empty LetterTable, and stars count from 0. Init
    // replaces whatever level the shared record held.
    gameplayData.Init(std::string(levelName), levelTotest->Table.value_or(LetterTable()), levelTotest->Words,
                      levelTotest->levelArgument, 0);
    // Category levels live in memory only: "levelData.json" keeps the classic level.
    return &gameplayData;
}

bool GameDataUtility::SaveCategoryData(const Category& category) {
    const std::filesystem::path path = CategoryDataPath(category);
    if (path.empty()) return false;
    const bool saved = engine::SaveRecordFile(path, category.ToJson());
    if (!saved) engine::Log::Error("storage: category \"" + category.name() + "\" was not saved; the previous file stays");
    return saved;
}

void GameDataUtility::SaveCategoryDataInBackground(const Category& category) {
    const std::filesystem::path path = CategoryDataPath(category);
    // ToJson runs here, before the hand-over, so the background call receives finished JSON rather
    // than the category. No result comes back to the caller.
    if (!path.empty()) engine::SaveRecordFileInBackground(path, category.ToJson());
}

engine::RecordLoad GameDataUtility::LoadCategoryDataFromJSON(Category& category) {
    const std::filesystem::path path = CategoryDataPath(category);
    if (path.empty()) return engine::RecordLoad::Missing;
    // Any result except Rejected counts as a successful read. The category is filled in place,
    // through the reference.
    return engine::LoadRecordFile(path, [&category](const nlohmann::json& object) {
        return category.ReadJsonOver(object) != Category::ReadResult::Rejected;
    });
}
