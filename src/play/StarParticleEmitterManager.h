#pragma once
// A burst of sparkles for every star that lands: plays the ParticleBurst of
// its own object (place the object on the star counter) each time the star
// animation reports an arrival.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "play/FoundWordAnimationManagerBase.h"

namespace engine {
class ParticleBurst;
}

class StarParticleEmitterManager : public engine::Component {
public:
    // The star animation; the scene's WordFoundStarAniamationManager when unset.
    engine::Ref<FoundWordAnimationManagerBase> starAnimationManager;

    // One burst (also the handler of each landing star).
    void PlayBurst();

    engine::ParticleBurst* emitter() const { return _emitter.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Listen();

    engine::Ref<engine::ParticleBurst> _emitter;
    FoundWordAnimationManagerBase::Listener _landing;
};
