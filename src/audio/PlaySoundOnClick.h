#pragma once
// Gives a button its click sound: plays effectTpPlay through the SoundManager
// each time the button on this object is clicked, while enabled.
#include "audio/SoundManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

class PlaySoundOnClick final : public engine::Component {
public:
    SoundManager::Effect effectTpPlay = SoundManager::Effect::GenericButton;

    void TaskOnClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> _btn;
};
