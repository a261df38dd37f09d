#pragma once
// The hidden-words icon button: its round meter shows the hidden words
// collected over the target, updated when a found word's face reaches the
// icon and emptied when the reward is collected. A tap opens the reward
// popup "PopupHiddenWords" (right to left, 0.7 s) once the player has found
// a hidden word, or else the explanation "InfoIddenWords".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "play/FoundWordAnimationManagerBase.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class GameData;
class HiddenWordFoundEmojiAniamationManager;

class HiddenWordButtonManager : public engine::Component {
public:
    static constexpr float kPopupSeconds = 0.7f;

    engine::Ref<engine::Image> _filledImage;  // radially filled, 0 to 1
    // The scene's face animation when none is handed.
    engine::Ref<HiddenWordFoundEmojiAniamationManager> faceAnimation;
    // The Button on this object when none is handed.
    engine::Ref<engine::Button> button;

    void UserDidPressButton();
    // Shows the record's progress.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ListenToFaces();

    GameData* _gameData = nullptr;
    FoundWordAnimationManagerBase::Listener _arrivals;
    engine::Subscriptions _subscriptions;
};
