#pragma once
// Asks to unlock the category when its first paid level is reached: when the
// scene starts at position 3 or beyond of a locked category, the unlock popup
// slides in from the right over 0.7 s. Positions 0 to 2 play free.
#include "engine/core/Component.h"

class ShowUnlockCategoryPopup : public engine::Component {
public:
    // True when it opened the popup.
    bool ShowPopupIfNeeded();

protected:
    void Start() override;
};
