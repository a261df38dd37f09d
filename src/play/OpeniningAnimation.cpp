/*
 * Plays the opening sound, grows the listed objects from nothing and then announces that the
 * opening is over. The tweens and the announcing routine run side by side and are tied only by
 * sharing ANIMATION_DURATION.
 */
#include "play/OpeniningAnimation.h"

#include "audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "events/EventManager.h"

void OpeniningAnimation::Start() {
    SoundManager::Instance().PlaySFX(SoundManager::Effect::OpenPopup);
    for (const auto& ref : objectsToPopIn) {
        engine::GameObject* object = ref.Get();
        if (!object) continue;  // gone before the scene started: nothing to show
        engine::RectTransform& rt = object->transform();
        rt.SetLocalScale({0, 0, 0});
        engine::Tweens::Scale(rt, 1.0f, ANIMATION_DURATION).SetEase(engine::Ease::InOutCubic);
    }
    // Started outside the loop, so the event is raised even when the list is empty.
    StartRoutine(RaiseCompletedAfterTheAnimation());
}

engine::Routine OpeniningAnimation::RaiseCompletedAfterTheAnimation() {
    co_await engine::WaitForSeconds{ANIMATION_DURATION};
    EventManager::CallOpenAnimationCompleted();
}
