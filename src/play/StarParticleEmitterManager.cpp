/*
 * Ties landing stars to a particle burst on the same object. Listen is tried on enable and again
 * at Start, and the landing handler calls PlayBurst, which does nothing without an emitter.
 */
#include "play/StarParticleEmitterManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLookup.h"
#include "engine/fx/ParticleBurst.h"
#include "play/WordFoundStarAniamationManager.h"

void StarParticleEmitterManager::Awake() {
    _emitter = GetComponent<engine::ParticleBurst>();
    if (!_emitter) engine::Log::Warning("StarParticleEmitterManager: no ParticleBurst on \"" + gameObject().Name() + "\"");
}

void StarParticleEmitterManager::OnEnable() { Listen(); }

// The star animation may be made after this component: try again once the scene has started.
void StarParticleEmitterManager::Start() { Listen(); }

// Listen returns early while a listener is active, so letting go here is what allows the next
// enable to subscribe again.
void StarParticleEmitterManager::OnDisable() { _landing.Reset(); }

void StarParticleEmitterManager::Listen() {
    // Whichever of OnEnable and Start subscribes first wins, and the other call changes nothing.
    if (_landing.Active()) return;
    if (!starAnimationManager) starAnimationManager = engine::FindInScene<WordFoundStarAniamationManager>(gameObject());
    if (FoundWordAnimationManagerBase* manager = starAnimationManager.Get())
        _landing = manager->ListenToSingleObjectCompleted([this] { PlayBurst(); });
}

void StarParticleEmitterManager::PlayBurst() {
    if (engine::ParticleBurst* burst = _emitter.Get()) burst->Play();
}
