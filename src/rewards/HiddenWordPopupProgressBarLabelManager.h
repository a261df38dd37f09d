#pragma once
// The reward popup's progress, "{found}/{target}", set when the popup starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

class HiddenWordPopupProgressBarLabelManager : public engine::Component {
public:
    engine::Ref<engine::Label> _label;  // the Label on this object or its children when none is handed

protected:
    void Start() override;
};
