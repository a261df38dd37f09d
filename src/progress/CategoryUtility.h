#pragma once
// Where the categories live and the process's category records.
//
// Every category is read from "Categories/IT" whatever the game's language;
// its levels are in the folder of the same name beside it. The records are
// loaded once per process (Categories()), in the order of their price and
// then their name, each registered as a shared record and with its progress
// file read over it, so the player record's saved choice finds it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Category;

class CategoryUtility {
public:
    CategoryUtility() = delete;

    // "Categories/IT".
    static std::string GetLocalisedCategoryUrl();
    // "Categories/IT/<record name>".
    static std::string GetLocalisedCategoryLevelsUrl(const Category& category);
    static std::string GetLocalisedCategoryLevelsUrl(std::string_view recordName);

    // Loads the records on first use. Assets that are not usable (no levels,
    // a name that is not safe, not a category) are logged and left out.
    static const std::vector<Category*>& Categories();
    // The record of that name; null when there is none.
    static Category* Find(std::string_view recordName);

    // Categories are offered only while the game plays in Italian.
    static bool Offered();
    // Makes `category` the player's selected one (none for null) and saves the
    // player record at once; false (logged) when it is not one of Categories().
    static bool Select(Category* category);

    // Reads one asset into a new record (not registered); null (logged) when unusable.
    static std::unique_ptr<Category> LoadAsset(std::string_view recordName);

    // Forgets the records (tests); the next Categories() loads them again.
    static void ResetForTests();
};
