#pragma once
// "{0}/{1}": the categories completed and the categories there are, from the
// records as they stand in memory.
#include "home/HomeLabel.h"

class HomeCategoriesLabelManager final : public HomeLabel {
protected:
    std::string Text() const override;
};
