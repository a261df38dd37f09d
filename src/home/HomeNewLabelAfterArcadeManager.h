#pragma once
// The classic badge: once arcade was entered, while the classic level counter is at most 2.
#include "home/HomeBadge.h"

class HomeNewLabelAfterArcadeManager final : public HomeBadge {
protected:
    bool Removed(const GameData& data) const override;
};
