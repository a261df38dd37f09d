/*
 * Plays the last part of the reward animation. When the gift view reports that it has finished, a
 * single timeline moves the picture, the count and the caption, then raises the event on which
 * HiddenWordsPopupManager collects the reward, so the collection depends on this timeline reaching
 * its end. Show and SpawnCoins stand outside that path and raise no event.
 */
#include "rewards/HiddenWordsPopupCoinSpwanManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "rewards/HiddenWordsPopupManager.h"
#include "rewards/HiddenWordsPopupShowGiftBoxAnimationManager.h"

void HiddenWordsPopupCoinSpwanManager::Start() {
    // Hidden by scale, as the reveal brings the caption in by growing it.
    if (engine::GameObject* caption = _reawardObtainedLabel.Get()) caption->transform().SetLocalScale({0, 0, 0});
    if (!_hiddenWordsPopupShowGiftBoxAnimationManager)
        if (auto* popup = gameObject().GetComponentInParent<HiddenWordsPopupManager>())
            _hiddenWordsPopupShowGiftBoxAnimationManager =
                popup->gameObject().GetComponentInChildren<HiddenWordsPopupShowGiftBoxAnimationManager>(true);
    if (auto* gift = _hiddenWordsPopupShowGiftBoxAnimationManager.Get())
        _giftShown = PopupNotificationListener(*gift, gift->ShowGiftBoxAniamtionCompleted, [this] { RevealReward(); });
}

void HiddenWordsPopupCoinSpwanManager::RevealReward() {
    namespace Tweens = engine::Tweens;
    // A repeated call starts over instead of running two timelines on the same parts.
    _timeline.Kill();
    _timeline = Tweens::NewSequence(this);
    // Steps are inserted at absolute times, not appended, so an absent part leaves a gap and does
    // not pull the later steps forward.
    if (engine::Image* image = _imageToFade.Get()) {
        _timeline.Insert(0, Tweens::Scale(image->transform(), 1.2f, 1.2f));
        _timeline.Insert(1.2f, Tweens::Fade(*image, 0, 1.0f));
    }
    if (engine::GameObject* count = _numbersOfHintGainedLabel.Get())
        for (engine::Graphic* part : count->GetComponentsInChildren<engine::Graphic>(true))
            _timeline.Insert(0, Tweens::Fade(*part, 0, 1.0f));  // the count and its icon
    if (engine::GameObject* caption = _reawardObtainedLabel.Get())
        _timeline.Insert(2.2f, Tweens::Scale(caption->transform(), 1.0f, 1.0f).From(engine::Vec3{0, 0, 0}));
    // The whole reveal lasts 3.2 s even when a part is missing from the layout.
    _timeline.InsertCallback(3.2f, [this] { OnRewardEarnedAniamtionCompleted.Raise(); });
}

void HiddenWordsPopupCoinSpwanManager::Show() {
    if (engine::ParticleBurst* burst = _particleSystem.Get()) burst->Play();
}

void HiddenWordsPopupCoinSpwanManager::SpawnCoins() {
    namespace Tweens = engine::Tweens;
    engine::ParticleBurst* burst = _particleSystem.Get();
    // The particle count is set before Play so that it is in place when the burst starts.
    if (burst) burst->SetBurst(kBurstParticles);
    if (engine::GameObject* count = _numbersOfHintGainedLabel.Get()) count->SetActive(false);
    if (burst) burst->Play();
    if (engine::Image* image = _imageToFade.Get()) {
        // The fade can outlast the particle effect, so the callback looks it up again through a
        // Ref before stopping it.
        const engine::Ref<engine::ParticleBurst> effect(burst);
        Tweens::Fade(*image, 0, 0.3f).OnComplete([effect] {
            if (engine::ParticleBurst* b = effect.Get()) b->Stop();
        });
    }
}
