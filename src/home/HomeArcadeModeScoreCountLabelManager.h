#pragma once
// "{0} {1}" with a localised word and the best arcade level reached.
#include "home/HomeLabel.h"

class HomeArcadeModeScoreCountLabelManager final : public HomeLabel {
protected:
    std::string Text() const override;
};
