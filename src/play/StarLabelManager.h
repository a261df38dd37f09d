#pragma once
// The stars earned in the level. It starts from the level state's
// StarsGained and then counts on its own: one up per star that lands from the
// found-word animation, one down per star the win popup takes away. When the
// player doubles the stars it shows StarsGained again.
//
// The found-word star animation calls IncreaseValuenAniamtion for every star
// that lands (its landing event is the animation's own).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Label;
}

class StarLabelManager : public engine::Component {
public:
    void IncreaseValuenAniamtion();
    void DecreaseValueAniamtion();
    // Shows the level state's StarsGained.
    void ShowStarsGained();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void AddToShownValue(int delta);

    engine::Ref<engine::Label> _label;
    engine::Subscriptions subscriptions_;
};
