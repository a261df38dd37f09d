#pragma once
// The level number on the game screen: the player's LevelsCompleted; where
// the scene's play mode says so (a category) the category's level index plus one.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}
struct PlayContext;

class NumberOfLevelsLabelManager : public engine::Component {
public:
    // The scene whose mode shows the category's level.
    static constexpr const char* kCategoryScene = "GameCategoryScene";

    // The selected category's CurrentLevelIndex (the category scene sets it).
    std::function<std::int32_t()> categoryLevelIndex;
    // The scene's mode, handed by the scene template (the scene's
    // own when none was handed).
    std::shared_ptr<const PlayContext> playContext;

    void SetLabel();

protected:
    void Awake() override;
    void Start() override;  // SetLabel

private:
    engine::Ref<engine::Label> _label;
};
