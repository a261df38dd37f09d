#pragma once
// What the other play modes keep in the player record: the best arcade level
// reached (saved with the player record) and the category being played.
#include <cstdint>

class Category;

class ModesProgress {
public:
    std::int32_t MaxLevelReachedInArcadeMode() const { return maxArcadeLevel_; }
    void SetMaxLevelReachedInArcadeMode(std::int32_t level) { maxArcadeLevel_ = level; }

    // A registered category, not owned; null for none.
    Category* currentSelectedCategory() const { return currentSelectedCategory_; }
    void SetCurrentSelectedCategory(Category* category) { currentSelectedCategory_ = category; }

private:
    std::int32_t maxArcadeLevel_ = 0;
    Category* currentSelectedCategory_ = nullptr;
};
