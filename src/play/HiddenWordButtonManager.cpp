/*
 * Keeps a fill meter in step with the player's hidden-word progress and opens a popup on tap. The
 * meter is drawn in Start, redrawn from the record after each face animation completes and set to
 * zero by the reward event. The animation manager may be found only in Start, so listening is
 * attempted both there and in OnEnable.
 */
#include "play/HiddenWordButtonManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneLookup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/EventManager.h"
#include "play/HiddenWordFoundEmojiAniamationManager.h"
#include "progress/HiddenWordsProgress.h"
#include "play/HiddenWordsPopups.h"
#include "progress/GameData.h"

void HiddenWordButtonManager::Awake() {
    _gameData = &GameData::Shared();
    if (!button) button = GetComponent<engine::Button>();
    if (engine::Button* b = button.Get()) {
        const engine::Ref<HiddenWordButtonManager> self(this);
        b->onClick.Subscribe([self] {
            if (HiddenWordButtonManager* manager = self.Get(); manager && manager->isActiveAndEnabled())
                manager->UserDidPressButton();
        });
    }
}

void HiddenWordButtonManager::OnEnable() {
    _subscriptions.Add(EventManager::UserDidColletectHiddenWordsReward, [this] {
        if (engine::Image* fill = _filledImage.Get()) fill->SetFillAmount(0);
    });
    // On a first enable `faceAnimation` may still be unset and this does nothing until Start tries
    // again; on later enables it renews the listener that OnDisable dropped.
    ListenToFaces();
}

void HiddenWordButtonManager::Start() {
    if (!faceAnimation) faceAnimation = engine::FindInScene<HiddenWordFoundEmojiAniamationManager>(gameObject());
    ListenToFaces();
    Refresh();
}

void HiddenWordButtonManager::OnDisable() {
    _subscriptions.Clear();
    _arrivals.Reset();
}

void HiddenWordButtonManager::ListenToFaces() {
    // Keeps Start from subscribing a second time when OnEnable already succeeded.
    if (_arrivals.Active()) return;
    if (HiddenWordFoundEmojiAniamationManager* faces = faceAnimation.Get())
        _arrivals = faces->ListenToWordFullyCompleted([this] { Refresh(); });
}

// Reads the record afresh instead of adding a step, so a refresh that was missed while disabled is
// made good by the next one.
void HiddenWordButtonManager::Refresh() {
    if (engine::Image* fill = _filledImage.Get()) fill->SetFillAmount(hiddenwords::Progress(*_gameData));
}

void HiddenWordButtonManager::UserDidPressButton() {
    if (hiddenwords::EverDiscovered())
        hiddenwords::OpenRewardPopup();
    else
        hiddenwords::OpenExplanation();
}
