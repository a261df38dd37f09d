#pragma once
// The reward reveal, on ShowGiftBoxAniamtionCompleted:
//   0 - 1.2    the gift picture grows to 1.2
//   0 - 1.0    the reward's count (with its icon) fades out
//   1.2 - 2.2  the gift picture fades out
//   2.2 - 3.2  the "reward obtained" caption grows in from 0
// then OnRewardEarnedAniamtionCompleted. Show() and SpawnCoins() burst the
// particles for the layout's buttons.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tween/Sequence.h"
#include "rewards/PopupNotification.h"

namespace engine {
class GameObject;
class Image;
class ParticleBurst;
}  // namespace engine
class HiddenWordsPopupShowGiftBoxAnimationManager;

class HiddenWordsPopupCoinSpwanManager : public engine::Component {
public:
    static constexpr int kBurstParticles = 50;

    engine::Event<> OnRewardEarnedAniamtionCompleted;

    engine::Ref<engine::GameObject> _numbersOfHintGainedLabel;
    engine::Ref<engine::GameObject> _reawardObtainedLabel;
    engine::Ref<engine::Image> _imageToFade;
    engine::Ref<engine::ParticleBurst> _particleSystem;
    // The popup's gift view when none is handed.
    engine::Ref<HiddenWordsPopupShowGiftBoxAnimationManager> _hiddenWordsPopupShowGiftBoxAnimationManager;

    void RevealReward();
    void Show();
    void SpawnCoins();

protected:
    void Start() override;

private:
    engine::Sequence _timeline;
    PopupNotificationListener _giftShown;
};
