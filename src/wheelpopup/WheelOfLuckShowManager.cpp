/*
 * Decides once a day whether to offer the wheel unasked, opens and fills its popup, and turns the
 * piece it stops on into a saved prize. Start goes through OfferDueNow to ShowWheelOfLuck, which
 * can also be called directly and then skips the day check. When a spin ends, the popup's callback
 * leads to CreditAndSave, and to ShowPrize if this component still exists. The stored spin count
 * and the wallet both live in the shared GameData, so crediting does not depend on this screen.
 */
#include "wheelpopup/WheelOfLuckShowManager.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/storage/Preferences.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "rewards/GetRewardPopupManager.h"
#include "services/AnalyticsManager.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/PopupManager.h"
#include "wheel/TimeManagement.h"
#include "wheel/WheelPrizes.h"
#include "wheelpopup/WheelOfLuckPopup.h"

using PelmorGames::TimeManagement;
using PelmorGames::PickerWheelUI::WheelPiece;
using PelmorGames::PickerWheelUI::WheelPrizes;
using PelmorGames::Standard_Popups::WheelOfLuck_Popup::WheelOfLuckPopup;

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void WheelOfLuckShowManager::Awake() { _gd = &GameData::Shared(); }

// Only answers the question and stores nothing; Start records the offer.
bool WheelOfLuckShowManager::OfferDueNow() {
    const std::int32_t passed = TimeManagement::DayPassed(false);
    const bool promptShown = PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::SHOWED_NOTIFICATION_POPUP_FIRST_TIME);
    const bool notificationsAllowed = PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::CANT_SHOW_NOTIFICATION);
    engine::Log::Info("time passed: " + std::to_string(passed) + " showed popup: " + TrueFalse(promptShown) +
                      " cant show: " + TrueFalse(notificationsAllowed));
    engine::Preferences& prefs = engine::Preferences::Shared();
    // No day stored: this is the installation's first day (the launch stores
    // it), or its data was just cleared; the wheel comes with the next day.
    if (!prefs.HasKey(TimeManagement::K_DAY)) return false;
    if (passed <= 0 || (promptShown && !notificationsAllowed)) return false;
    const auto today = static_cast<int>(TimeManagement::TodayNumber(true));
    // A missing key means no offer has been made yet. Otherwise the stored day is compared with
    // today's: 41 stored and 42 today allows an offer, 42 and 42 does not.
    return !(prefs.HasKey(K_WHEEL_OFFERED_DAY) && prefs.GetInt(K_WHEEL_OFFERED_DAY) == today);
}

void WheelOfLuckShowManager::Start() {
    if (!OfferDueNow()) return;
    // Recorded before the popup opens, so today's offer counts as made even if opening fails, and
    // coming back to the screen does not repeat it.
    engine::Preferences::Shared().SetInt(K_WHEEL_OFFERED_DAY, static_cast<int>(TimeManagement::TodayNumber(true)));
    ShowWheelOfLuck();
}

// Returns the wheel already open, a newly opened one, or null if it could not be opened. An open
// wheel is returned as it is, without being configured again.
WheelOfLuckPopup* WheelOfLuckShowManager::ShowWheelOfLuck() {
    // Covers a call that comes before Awake has set the pointer.
    if (!_gd) _gd = &GameData::Shared();
    // One wheel at a time: a second tap or the day's offer finds the open one.
    for (Popup* open : PopupManager::Instance().activePopups())
        if (auto* wheel = dynamic_cast<WheelOfLuckPopup*>(open)) return wheel;
    const std::int32_t attemptsLeft = _gd->Wheel().WheelNumberOfIterationLeft();
    auto* popup = dynamic_cast<WheelOfLuckPopup*>(PopupManager::Instance().OpenPopup(
        GamePopups::POPUP_WHEEL_OF_LUCK, {.animation = Animation::BottomUp, .duration = 0.7f}));
    if (!popup) {
        engine::Log::Error("Wheel of luck: the popup could not be opened");
        return nullptr;
    }
    popup->ConfigureTexts(gameFont, LocalisationManager::GetLocalisedText(LocalisationKeys::Wheel::WHEEL_OF_LUCK_TITLE),
                          LocalisationManager::GetLocalisedText(LocalisationKeys::Wheel::WHEEL_OF_LUCK_SPIN),
                          LocalisationManager::GetLocalisedText(LocalisationKeys::Wheel::WHEEL_OF_LUCK_CLOSE));
    // The -1 fixes no result, so the wheel picks the piece itself.
    popup->Configure(kMaxAttempts, attemptsLeft, -1);
    SoundManager::Instance().PlaySFX(SoundManager::Effect::BigWinFanfare);
    // The popup can outlive this component, so its callback holds a Ref and checks it when the
    // spin ends.
    const engine::Ref<WheelOfLuckShowManager> self(this);
    popup->OnWatchedAdAndGotReward([] { AnalyticsManager::Instance().PlayerDidWatchAdOnWheel(); })
        .OnSpinEnd([self](const WheelPiece& piece) {
            if (WheelOfLuckShowManager* manager = self.Get()) manager->PrizeWon(piece);
            else {
                // The screen went away mid-spin: the prize is still the player's.
                WheelOfLuckShowManager::CreditAndSave(piece);
            }
        });
    return popup;
}

// Credits before showing, so a prize popup that fails to open costs the player nothing.
void WheelOfLuckShowManager::PrizeWon(const WheelPiece& piece) {
    CreditAndSave(piece);
    ShowPrize(piece);
}

// Static and working on the shared record, so it also serves when no manager is left. The stored
// count drops here, at the end of the spin, while the popup lowered its own copy at the start: 6
// becomes 5, and 0 stays 0. One save covers both the used spin and the prize; if it fails, the
// change stays in memory and an error is logged.
void WheelOfLuckShowManager::CreditAndSave(const WheelPiece& piece) {
    WheelSpins& spins = GameData::Shared().Wheel();
    spins.SetWheelNumberOfIterationLeft(std::max<std::int32_t>(spins.WheelNumberOfIterationLeft() - 1, 0));
    SavePrizeIndex(piece);
    if (!GameDataUtility::SaveGameData()) engine::Log::Error("Wheel of luck: the prize could not be saved yet");
}

// The label alone decides what is granted, so a new kind of prize needs a branch here as well as a
// piece. An unknown label adds nothing to the wallet, though its spin has already been counted.
void WheelOfLuckShowManager::SavePrizeIndex(const WheelPiece& prize) {
    PlayerWallet& wallet = GameData::Shared().Wallet();
    if (prize.Label == WheelPrizes::kCoins) wallet.AddCoins(prize.Amount);
    else if (prize.Label == WheelPrizes::kFreeze) wallet.AddFreezeHints(prize.Amount);
    else if (prize.Label == WheelPrizes::kHint) wallet.AddHints(prize.Amount);
    else engine::Log::Info("Wheel of luck: \"" + prize.Label + "\" is no prize the game grants");
}

void WheelOfLuckShowManager::ShowPrize(const WheelPiece& piece) {
    auto* prize = dynamic_cast<GetRewardPopupManager*>(
        PopupManager::Instance().OpenPopup(GamePopups::POPUP_GET_REWARD, {.animation = Animation::BottomUp, .duration = 0.7f}));
    if (!prize) {
        engine::Log::Error("Wheel of luck: the prize popup could not be opened (the prize is credited)");
        return;
    }
    // Passes on the icon and amount of a prize that is already in the wallet.
    prize->SetReward(piece.Icon.path, piece.Amount);
}
