#include "play/arcade/FreezeButton.h"

#include "audio/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "events/EventManager.h"
#include "play/arcade/ButtonTimerBehaviour.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/PopupManager.h"

namespace {
constexpr float kNoMoneySeconds = 0.7f;
}

void FreezeButton::Awake() { _gameData = &GameData::Shared(); }

void FreezeButton::Start() {
    if (!button) button = gameObject().GetComponent<engine::Button>();
    const engine::Ref<FreezeButton> self(this);
    if (engine::Button* tap = button.Get())
        // The button goes with this object: its event holds only a weak handle.
        tap->onClick.Subscribe([self] {
            if (FreezeButton* freeze = self.Get()) freeze->HelpButtonPressed();
        });
}

bool FreezeButton::HelpButtonPressed() {
    ButtonTimerBehaviour* countdown = timer.Get();
    if (!countdown || !countdown->IsCountingDown()) {
        engine::Log::Info("FreezeButton: the countdown is not running; no freeze taken");
        return false;
    }
    if (!_gameData->CanAffordFreeze()) {
        PopupManager::Instance().OpenPopup(GamePopups::POPUP_NO_MONEY,
                                           {.animation = Animation::None, .duration = kNoMoneySeconds});
        return false;
    }
    EventManager::CallUsedDidUseFreezeButton();
    SoundManager::Instance().PlaySFX(SoundManager::Effect::SpendMoney);
    // The free freeze or the coins it cost are gone for good, even if the app dies now.
    GameDataUtility::SaveGameDataInBackground(*_gameData);
    return true;
}
