#include "audio/PlaySoundOnClick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void PlaySoundOnClick::Awake() {
    engine::Button* own = GetComponent<engine::Button>();
    // The sound belongs to a button: an object without one gets it here.
    _btn = own ? own : &gameObject().AddComponent<engine::Button>();
}

void PlaySoundOnClick::OnEnable() {
    if (engine::Button* button = _btn.Get()) button->onClick.Subscribe([this] { TaskOnClick(); }, this);
}

void PlaySoundOnClick::OnDisable() {
    if (engine::Button* button = _btn.Get()) button->onClick.UnsubscribeOwner(this);
}

void PlaySoundOnClick::TaskOnClick() { SoundManager::Instance().PlaySFX(effectTpPlay); }
