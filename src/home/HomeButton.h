#pragma once
// Base of the home screen's buttons: binds a click of `button` (the Button on
// this object when none is given) to OnButtonPressed while the component is
// active, holding only a weak handle back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class HomeButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    virtual void OnButtonPressed() = 0;

protected:
    HomeButton() = default;
    void Awake() override;
};
