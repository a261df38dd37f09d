// The sparkle at the star counter: a quick ring of small golden stars that
// fly out, fall a little and fade out warming to orange.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleBurst.h"
#include "scenes/fx/PlayFxTemplates.h"

namespace {

void BuildStarParticleBurst(engine::GameObject& root) {
    engine::RectTransform& t = root.transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta({0, 0});  // the particles leave the centre
    engine::ParticleBurst& burst = root.AddComponent<engine::ParticleBurst>();
    burst.shape = engine::Sprite::Star();
    burst.SetBurst(14);
    burst.startSpeed = 420;
    burst.speedVariation = 0.5f;
    burst.lifetime = 0.6f;
    burst.lifetimeVariation = 0.35f;
    burst.startSize = 30;
    burst.endSize = 6;
    burst.startColor = {1.0f, 0.80f, 0.15f, 1};
    burst.endColor = {1.0f, 0.55f, 0.10f, 0};
    burst.gravity = {0, -600};
    burst.spreadDegrees = 360;
}

}  // namespace

void RegisterStarParticleBurstTemplate() { engine::Prefabs::Register(PlayFx::kStarParticleBurst, BuildStarParticleBurst); }
