#pragma once
// The categories badge: until the category list is first opened, once the categories are open.
#include "home/HomeBadge.h"

class HomeCategoryNewLabelManager final : public HomeBadge {
protected:
    bool Removed(const GameData& data) const override;
};
