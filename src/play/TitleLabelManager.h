#pragma once
// The game screen's title: the level's theme in capitals; in the arcade
// scene the localised "win_pop_sub_01" text and the arcade level number.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

class TitleLabelManager : public engine::Component {
public:
    static constexpr const char* kArcadeScene = "GameArcadeScene";
    static constexpr const char* kArcadeTitleKey = "win_pop_sub_01";

    // The arcade level number (the arcade scene sets it; its progression owns the number).
    std::function<std::int32_t()> arcadeLevelNumber;

    void SetTitle();

protected:
    void Awake() override;
    void Start() override;  // SetTitle

private:
    engine::Ref<engine::Label> _label;
};
