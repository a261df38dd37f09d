#pragma once
// The reward's size on the reward popup: "X " and the hints it holds, set when it starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

class HiddenWordpopupCoinGaninedLabelManager : public engine::Component {
public:
    // The child "Label" (beside it may sit an icon with a glyph of its own) when none is handed.
    engine::Ref<engine::Label> _label;

protected:
    void Start() override;
};
