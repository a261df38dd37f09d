#pragma once
// The match badge: once arcade was entered, until the match popup is first opened.
#include "home/HomeBadge.h"

class HomeNewLabelMiltiplayerManager final : public HomeBadge {
protected:
    bool Removed(const GameData& data) const override;
};
