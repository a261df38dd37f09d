#pragma once
// The count under the hidden-words icon, "{found}/{target}": from the record
// when the scene starts, again when a found word's face reaches the icon,
// and "0/{target}" when the reward is collected.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "play/FoundWordAnimationManagerBase.h"

namespace engine {
class Label;
}
class GameData;
class HiddenWordFoundEmojiAniamationManager;

class HiddenWordsButtonLabelManager : public engine::Component {
public:
    // The Label on this object or its children when none is handed.
    engine::Ref<engine::Label> _label;
    // The scene's face animation when none is handed.
    engine::Ref<HiddenWordFoundEmojiAniamationManager> faceAnimation;

    std::int32_t currentWords() const { return _currentWords; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ListenToFaces();
    void Show(std::int32_t words);

    GameData* _gameData = nullptr;
    std::int32_t _currentWords = 0;
    FoundWordAnimationManagerBase::Listener _arrivals;
    engine::Subscriptions _subscriptions;
};
