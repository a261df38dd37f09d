/*
 * Shows the shared month record's star count and plays a burst for each star collected. The count
 * is read from the record on each event, not added up here, so the label follows whatever the
 * record holds.
 */
#include "calendar/GiftBarStarManager.h"

#include "calendar/CalendarEventManager.h"
#include "calendar/Month.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/ui/Label.h"

void GiftBarStarManager::Awake() { _month = &Month::Shared(); }

void GiftBarStarManager::Start() {
    if (engine::ParticleBurst* burst = starParticleSystem.Get()) burst->SetBurst(kBurst);
}

void GiftBarStarManager::OnEnable() {
    subscriptions_.Add(CalendarEventManager::MontDidLoad, [this] { MontDidLoad(); });
    subscriptions_.Add(CalendarEventManager::UserDidCollectAStar, [this] { UserDidCollectAStar(); });
}

void GiftBarStarManager::OnDisable() { subscriptions_.Clear(); }

void GiftBarStarManager::MontDidLoad() {
    if (engine::Label* label = _starLabel.Get()) label->SetText(std::to_string(_month->starsCollected));
}

void GiftBarStarManager::UserDidCollectAStar() {
    if (engine::ParticleBurst* burst = starParticleSystem.Get()) burst->Play();
    // Month raises this event after counting the star, so the number read here already includes
    // it.
    if (engine::Label* label = _starLabel.Get()) label->SetText(std::to_string(_month->starsCollected));
}
