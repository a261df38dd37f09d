/*
 * Builds the process's category records from their assets and hands out plain pointers to them.
 * The first Categories() call lists the folder, passes each name through LoadAsset(), registers
 * the record, lays the saved progress over it and sorts the result. Later calls reuse that list,
 * as do Find() and Select(), which go through it. The records belong to the single Loaded object
 * behind Records() and live until ResetForTests() drops them.
 */
#include "progress/CategoryUtility.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "locale/CurrentLanguage.h"
#include "progress/Category.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/SharedRecordRegistry.h"

namespace {

// `owned` keeps the records alive in load order, while `list` points at the same objects in sorted
// order. Growing `owned` moves the owning pointers, not the records, so the addresses in `list`
// hold.
struct Loaded {
    std::vector<std::unique_ptr<Category>> owned;
    std::vector<Category*> list;
    bool done = false;
};

Loaded& Records() {
    static Loaded records;
    return records;
}

}  // namespace

std::string CategoryUtility::GetLocalisedCategoryUrl() { return Constants::CATEGORIES_FOLDER_IT; }

std::string CategoryUtility::GetLocalisedCategoryLevelsUrl(const Category& category) {
    return GetLocalisedCategoryLevelsUrl(category.name());
}

std::string CategoryUtility::GetLocalisedCategoryLevelsUrl(std::string_view recordName) {
    return GetLocalisedCategoryUrl() + "/" + std::string(recordName);
}

std::unique_ptr<Category> CategoryUtility::LoadAsset(std::string_view recordName) {
    // The name becomes part of a resource path, so it is checked before the path is built.
    if (!Category::IsSafeRecordName(recordName)) {
        engine::Log::Error("categories: \"" + std::string(recordName) + "\" is not a usable category name; skipped");
        return nullptr;
    }
    const std::string path = GetLocalisedCategoryLevelsUrl(recordName);
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return nullptr;  // logged by Resources
    auto category = std::make_unique<Category>(std::string(recordName));
    // Only a full rejection drops the asset; one with some keys skipped is still used.
    if (category->ReadJsonText(*text) == Category::ReadResult::Rejected) {
        engine::Log::Error("categories: " + path + " is not a category; skipped");
        return nullptr;
    }
    // Reads the folder only if the asset itself named no levels, so the count below covers both
    // sources.
    category->InitializeLevelNames();
    if (category->LevelCount() == 0) {
        engine::Log::Error("categories: \"" + std::string(recordName) + "\" has no levels; skipped");
        return nullptr;
    }
    return category;
}

const std::vector<Category*>& CategoryUtility::Categories() {
    Loaded& records = Records();
    if (records.done) return records.list;
    // Set before the work, so a call made during the load gets the list so far instead of starting
    // another load, and an empty result is not retried.
    records.done = true;
    for (const std::string& name : engine::Resources::List(GetLocalisedCategoryUrl())) {
        std::unique_ptr<Category> category = LoadAsset(name);
        if (!category) continue;
        const std::int32_t id = SharedRecordRegistry::InstanceIdFor(GetLocalisedCategoryLevelsUrl(name));
        // Skipping here also destroys the record, as nothing else owns it yet.
        if (!SharedRecordRegistry::Register(*category, id)) continue;  // logged
        // The player's progress over the shipped pack.
        GameDataUtility::LoadCategoryDataFromJSON(*category);
        // The plain pointer is taken first, because the move on the next line empties `category`.
        records.list.push_back(category.get());
        records.owned.push_back(std::move(category));
    }
    std::ranges::stable_sort(records.list, [](const Category* a, const Category* b) {
        if (a->CategoryPrice() != b->CategoryPrice()) return a->CategoryPrice() < b->CategoryPrice();
        return a->name() < b->name();
    });
    return records.list;
}

Category* CategoryUtility::Find(std::string_view recordName) {
    for (Category* category : Categories())
        if (category->name() == recordName) return category;
    return nullptr;
}

bool CategoryUtility::Offered() { return CurrentLanguage::Get() == LangCode::IT; }

bool CategoryUtility::Select(Category* category) {
    // Compared by address: a separate record from LoadAsset() is refused even if its name matches.
    // Null skips the check and clears the choice.
    if (category && std::ranges::find(Categories(), category) == Categories().end()) {
        engine::Log::Error("categories: \"" + category->name() + "\" is not a loaded category; nothing selected");
        return false;
    }
    GameData& data = GameData::Shared();
    data.Modes().SetCurrentSelectedCategory(category);
    // The outcome of the save is not looked at, so true means the choice was made, not that it was
    // written.
    GameDataUtility::SaveGameDataInBackground(data);
    return true;
}

void CategoryUtility::ResetForTests() {
    Loaded& records = Records();
    ModesProgress& modes = GameData::Shared().Modes();
    for (const auto& category : records.owned) {
        // The selection and the registry hold plain addresses, so both let go before the records
        // are destroyed below. Pointers kept from an earlier Categories() call dangle afterwards.
        if (modes.currentSelectedCategory() == category.get()) modes.SetCurrentSelectedCategory(nullptr);
        SharedRecordRegistry::Unregister(category.get());
    }
    records.list.clear();
    records.owned.clear();
    records.done = false;
}
