#pragma once
// The stars earned in the level. It starts from the level state's
// StarsGained and then counts on its own: one up per star that lands from the
// found-word animation, one down per star the win popup takes away. When the
// player doubles the stars it shows StarsGained again.
//
// It counts up on the landing event of `starAnimation` (the scene's found-word
// star animation when left unset).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "play/FoundWordAnimationManagerBase.h"

namespace engine {
class Label;
}
struct PlayContext;

class StarLabelManager : public engine::Component {
public:
    engine::Ref<FoundWordAnimationManagerBase> starAnimation;
    // The level whose stars it shows, handed by the scene template (the
    // scene's own when none was handed).
    std::shared_ptr<const PlayContext> playContext;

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
    void ListenToLandings();

    engine::Ref<engine::Label> _label;
    engine::Subscriptions subscriptions_;
    FoundWordAnimationManagerBase::Listener landings_;
    bool started_ = false;
};
