#pragma once
// "{0} {1}" with a localised word and the classic level that opens the categories.
#include "home/HomeLabel.h"

class HomeCategoryLevelLockLabelManager final : public HomeLabel {
protected:
    std::string Text() const override;
};
