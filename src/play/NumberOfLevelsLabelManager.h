#pragma once
// The level number on the game screen: the player's LevelsCompleted; in the
// category scene the category's level index plus one.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

class NumberOfLevelsLabelManager : public engine::Component {
public:
    static constexpr const char* kCategoryScene = "GameCategoryScene";

    // The selected category's CurrentLevelIndex (the category scene sets it).
    std::function<std::int32_t()> categoryLevelIndex;

    void SetLabel();

protected:
    void Awake() override;
    void Start() override;  // SetLabel

private:
    engine::Ref<engine::Label> _label;
};
