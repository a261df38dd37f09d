/*
 * Swaps the popup's list for the gift when the reward starts, then raises the event that the
 * reveal and the sounds wait for. Start must hide the gift's elements before the popup's event
 * arrives, since ShowGiftBox only scales them up to 1.
 */
#include "rewards/HiddenWordsPopupShowGiftBoxAnimationManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "rewards/HiddenWordsPopupManager.h"

void HiddenWordsPopupShowGiftBoxAnimationManager::Start() {
    if (!_hiddenWordsPopupManager) _hiddenWordsPopupManager = gameObject().GetComponentInParent<HiddenWordsPopupManager>();
    for (const auto& object : _objcetsToShow)
        if (engine::GameObject* o = object.Get()) o->transform().SetLocalScale({0, 0, 0});
    if (HiddenWordsPopupManager* popup = _hiddenWordsPopupManager.Get())
        _rewardAsked = PopupNotificationListener(*popup, popup->UsedDidFoundHiddenWords, [this] { ShowGiftBox(); });
}

void HiddenWordsPopupShowGiftBoxAnimationManager::ShowGiftBox() {
    engine::Log::Info("InizioAnimazione");
    namespace Tweens = engine::Tweens;
    _timeline.Kill();
    _timeline = Tweens::NewSequence(this);
    for (const auto& object : _objcetsToRemove)
        if (engine::GameObject* o = object.Get())
            _timeline.Insert(0, Tweens::Scale(o->transform(), 0.0f, animationDuration).SetEase(engine::Ease::InBack));
    // The start is fixed at 1 s, not tied to the end of the shrinking: with an animationDuration
    // of 1.5 the two overlap for half a second.
    for (const auto& object : _objcetsToShow)
        if (engine::GameObject* o = object.Get())
            _timeline.Insert(1, Tweens::Scale(o->transform(), 1.0f, animationDuration).SetEase(engine::Ease::OutBack));
    // Appended, so the pause counts from the end of the longest tween: with a duration of 1.5 the
    // growth ends at 2.5 s and the event comes at 3.5 s.
    _timeline.AppendInterval(kPauseAfterSeconds);
    _timeline.AppendCallback([this] { ShowGiftBoxAniamtionCompleted.Raise(); });
}
