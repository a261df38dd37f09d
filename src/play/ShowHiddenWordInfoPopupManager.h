#pragma once
// What a found hidden word opens when its face reaches the icon. The very
// first hidden word the player ever finds shows the explanation
// "InfoIddenWordsFirstTime" (confirming it opens the reward popup).
// Otherwise, once the collection holds at least the target, the reward
// popup "PopupHiddenWords" opens (right to left, 0.7 s) unless it is open
// already: a reward left uncollected opens again with the next word.
// Nothing opens by itself once the level is complete (the explanation waits
// for the next hidden word); the icon still opens the reward.
// The scene's analytics, when there, hear of the first discovery and of the
// reward reached.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "play/FoundWordAnimationManagerBase.h"

namespace engine {
class Texture2D;
}
class GameData;
class HiddenWordFoundEmojiAniamationManager;

class ShowHiddenWordInfoPopupManager : public engine::Component {
public:
    // The picture of the first-discovery explanation (set by the scene).
    std::shared_ptr<const engine::Texture2D> imageToShowInPopup;
    // The scene's face animation when none is handed.
    engine::Ref<HiddenWordFoundEmojiAniamationManager> faceAnimation;

    // A face arrived (the face animation's WordFAniamationFullyCompleted).
    void HiddenWordArrived();

    // Hidden words the record held at the last arrival (at the scene's start before any).
    std::int32_t numberOfHiddenWords() const { return _numberOfHiddenWords; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ListenToFaces();

    GameData* _gamedata = nullptr;
    std::int32_t _numberOfHiddenWords = 0;
    bool _levelCompleted = false;
    FoundWordAnimationManagerBase::Listener _arrivals;
    engine::Subscriptions _subscriptions;
};
