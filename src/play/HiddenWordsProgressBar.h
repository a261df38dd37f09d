#pragma once
// A plain meter of the hidden words collected over the target, set when it
// starts (the reward popup's bar, the meters of the game screens).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class HiddenWordsProgressBar : public engine::Component {
public:
    // The Image on this object when none is handed.
    engine::Ref<engine::Image> _filledImage;

    void Refresh();

protected:
    void Start() override;
};
