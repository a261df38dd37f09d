/*
 * Sells a letter hint on each tap, provided the level is still being played and the player can
 * pay. The press only checks, raises the request event, plays the sound and saves; payment and the
 * hint itself are left to the event's listeners.
 */
#include "play/HelpButton.h"

#include "audio/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "events/EventManager.h"
#include "play/PlayContext.h"
#include "play/PlayContextBuilder.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/PopupManager.h"

void HelpButton::Awake() {
    _gameData = &GameData::Shared();
    if (!button) button = GetComponent<engine::Button>();
    if (engine::Button* b = button.Get()) {
        // The button may go first: the handler holds only a weak handle back here.
        const engine::Ref<HelpButton> self(this);
        b->onClick.Subscribe([self] {
            if (HelpButton* help = self.Get(); help && help->isActiveAndEnabled()) help->HelpButtonPressed();
        });
    }
    Play();
}

const PlayContext& HelpButton::Play() { return ContextFor(playContext, gameObject()); }

void HelpButton::OnEnable() {
    _subscriptions.Add(EventManager::UsedDidCompleteLevel, [this] { _levelCompleted = true; });
}

void HelpButton::OnDisable() { _subscriptions.Clear(); }

// The completion flag is tested first, so a finished level is not searched for a word. The flag is
// never set back, so one component serves one level.
bool HelpButton::LevelInPlay() { return !_levelCompleted && Play().level.GetFirstAvailableWord().has_value(); }

void HelpButton::HelpButtonPressed() {
    if (!LevelInPlay()) {
        engine::Log::Info("help button: no hint sold, the level is not being played");
        return;
    }
    if (!_gameData->CanAffordHint()) {
        PopupManager::Instance().OpenPopup(GamePopups::POPUP_NO_MONEY,
                                           {.animation = Animation::None, .duration = kNoMoneyPopupSeconds,
                                            .closeOnDimmedPanel = false});
        return;
    }
    // This must come after the affordability check and before the save: the listeners take the
    // payment during this call, and a save made earlier would write the record still unpaid.
    EventManager::CallUserDidRequestFindUndiscoverLetter();
    SoundManager::Instance().PlaySFX(SoundManager::Effect::SpendMoney);
    // The hint is paid now: a crash before the next save point must not give it back.
    GameDataUtility::SaveGameDataInBackground(*_gameData);
}
