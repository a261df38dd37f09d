/*
 * Keeps a star counter whose running value lives in the label's text. ShowStarsGained sets it from
 * the level record, at Start and when the stars are doubled, while each landing star adds one to
 * whatever the label shows. Both subscriptions end in OnDisable and are taken up again in
 * OnEnable.
 */
#include "play/StarLabelManager.h"

#include <charconv>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLookup.h"
#include "engine/ui/Label.h"
#include "events/EventManager.h"
#include "play/PlayContextBuilder.h"
#include "play/WordFoundStarAniamationManager.h"
#include "progress/GameplayData.h"

void StarLabelManager::Awake() {
    _label = gameObject().GetComponentInChildren<engine::Label>(true);
    ContextFor(playContext, gameObject());
}

void StarLabelManager::OnEnable() {
    subscriptions_.Add(EventManager::UserdDidGetDoubleStars, [this] { ShowStarsGained(); });
    // On the first enable the star animation may not exist yet, so Start does the listening; on
    // later enables Start does not run again, and this line restores it.
    if (started_) ListenToLandings();
}

void StarLabelManager::OnDisable() {
    subscriptions_.Clear();
    landings_.Reset();
}

void StarLabelManager::Start() {
    started_ = true;  // partners made in the same build exist by now
    ListenToLandings();
    ShowStarsGained();
}

void StarLabelManager::ListenToLandings() {
    if (!starAnimation) starAnimation = engine::FindInScene<WordFoundStarAniamationManager>(gameObject());
    if (FoundWordAnimationManagerBase* stars = starAnimation.Get())
        landings_ = stars->ListenToSingleObjectCompleted([this] { IncreaseValuenAniamtion(); });
}

void StarLabelManager::ShowStarsGained() {
    if (engine::Label* label = _label.Get())
        label->SetText(std::to_string(ContextFor(playContext, gameObject()).level.StarsGained));
}

void StarLabelManager::IncreaseValuenAniamtion() { AddToShownValue(1); }
void StarLabelManager::DecreaseValueAniamtion() { AddToShownValue(-1); }

// Reads the number back from the label, so "12" with a delta of 1 becomes "13". The whole text
// must parse: "12x" stops before its end and is left alone, as are an empty text and a number too
// large for int.
void StarLabelManager::AddToShownValue(int delta) {
    engine::Label* label = _label.Get();
    if (!label) return;
    const std::string& text = label->text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Debug("StarLabelManager: \"" + text + "\" is not a whole number; the counter is left as it is");
        return;
    }
    label->SetText(std::to_string(value + delta));
}
