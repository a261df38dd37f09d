#pragma once
// The row of weekday initials over the month grid, Monday first, in the
// game's current language: the labels among the row's children in order.
#include "engine/core/Component.h"

class DayLabelManager : public engine::Component {
protected:
    void Start() override;
};
