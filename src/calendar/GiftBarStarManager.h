#pragma once
// The gift bar's star count: the month's stars on a load, one more with a
// burst of sparkles for every star collected.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Label;
class ParticleBurst;
}  // namespace engine
class Month;

class GiftBarStarManager : public engine::Component {
public:
    static constexpr int kBurst = 20;

    engine::Ref<engine::ParticleBurst> starParticleSystem;
    engine::Ref<engine::Label> _starLabel;

    void MontDidLoad();
    void UserDidCollectAStar();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Month* _month = nullptr;
    engine::Subscriptions subscriptions_;
};
