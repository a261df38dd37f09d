#pragma once
// "{0} {1}" with a localised word and the classic level counter less one: the levels completed.
#include "home/HomeLabel.h"

class HomeLevelLabelManager final : public HomeLabel {
protected:
    std::string Text() const override;
};
