#pragma once
// The reward popup's gift view: on UsedDidFoundHiddenWords the list's
// elements shrink away (0 to 1 s, in-back) and the gift's grow in (1 to 2 s,
// out-back); 1 s after that, ShowGiftBoxAniamtionCompleted.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tween/Sequence.h"
#include "rewards/PopupNotification.h"

namespace engine {
class GameObject;
}
class HiddenWordsPopupManager;

class HiddenWordsPopupShowGiftBoxAnimationManager : public engine::Component {
public:
    static constexpr float kPauseAfterSeconds = 1.0f;

    engine::Event<> ShowGiftBoxAniamtionCompleted;

    std::vector<engine::Ref<engine::GameObject>> _objcetsToShow;    // scale 0 until the gift shows
    std::vector<engine::Ref<engine::GameObject>> _objcetsToRemove;  // the list's view
    engine::Ref<HiddenWordsPopupManager> _hiddenWordsPopupManager;  // the popup it sits in when none is handed
    float animationDuration = 1.0f;

    void ShowGiftBox();

protected:
    void Start() override;

private:
    engine::Sequence _timeline;
    PopupNotificationListener _rewardAsked;
};
