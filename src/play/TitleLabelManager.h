#pragma once
// The game screen's title: the level's theme in capitals; where the scene's
// play mode says so (the arcade) the localised "win_pop_sub_01" text and the
// arcade level number.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}
struct PlayContext;

class TitleLabelManager : public engine::Component {
public:
    // The scene whose mode shows the arcade level.
    static constexpr const char* kArcadeScene = "GameArcadeScene";
    static constexpr const char* kArcadeTitleKey = "win_pop_sub_01";

    // The arcade level number (the arcade scene sets it; its progression owns the number).
    std::function<std::int32_t()> arcadeLevelNumber;
    // The scene's level and mode, handed by the scene template (the scene's
    // own when none was handed).
    std::shared_ptr<const PlayContext> playContext;

    void SetTitle();

protected:
    void Awake() override;
    void Start() override;  // SetTitle

private:
    engine::Ref<engine::Label> _label;
};
