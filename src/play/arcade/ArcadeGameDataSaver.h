#pragma once
// Keeps the best arcade level when the arcade scene is left: the level being
// played counts as reached.
#include "engine/core/Component.h"

class ArcadeGameDataSaver : public engine::Component {
protected:
    void OnDisable() override;
};
