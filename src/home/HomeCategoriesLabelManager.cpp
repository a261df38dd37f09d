/*
 * Counts the completed records afresh on each call and sets the total against the size of the same
 * list, so 2 of 5 reads "2/5" and an empty list "0/0".
 */
#include "home/HomeCategoriesLabelManager.h"

#include <algorithm>

#include "progress/Category.h"
#include "progress/CategoryUtility.h"

std::string HomeCategoriesLabelManager::Text() const {
    const auto& categories = CategoryUtility::Categories();
    const auto done = std::ranges::count_if(categories, [](const Category* c) { return c->IsCAtegoryCompletd(); });
    return std::to_string(done) + "/" + std::to_string(categories.size());
}
