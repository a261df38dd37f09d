/*
 * Drives the end-of-level popup as a chain of tweens and events, with state_ deciding which
 * presses and ad rewards are taken. Start wires the events and plays the entry, whose timer calls
 * BeginRun. The star run reports back star by star and ends in OnBarFilled or OnRunDone. A full
 * bar leads through OpenBox and CollectGiftPressed to CreditGift and Restore, both called from the
 * coin animation's events, and Restore's second run leads to OnRunDone. Stars, coins and
 * progression are written straight to gameData, so the bar and the saves read the same record.
 */
#include "rewards/WinPopupManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "audio/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/EventManager.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"
#include "progress/LevelCompleteStarsProgressionData.h"
#include "rewards/CoinPileManager.h"
#include "rewards/WinPopUpStarsAnimationManager.h"

namespace {

// The tween goes into `keep` so that OnDestroy can kill it. An unset object is skipped, which lets
// callers pass optional elements unchecked.
void ScaleTo(engine::GameObject* object, float scale, float seconds, engine::Ease ease, std::vector<engine::Tween>& keep,
             float delay = 0) {
    if (!object) return;
    keep.push_back(engine::Tweens::Scale(object->transform(), scale, seconds).SetEase(ease).SetDelay(delay));
}

void SetScale(engine::GameObject* object, float scale) {
    if (object) object->transform().SetLocalScale(engine::Vec3{scale, scale, 1});
}

}  // namespace

// Records set before Awake are kept; the shared ones only fill the gaps. Both pointers are
// dereferenced unchecked from Start onwards.
void WinPopupManager::Awake() {
    if (!gameData) gameData = &GameData::Shared();
    if (!level) level = &GameplayData::Shared();
}

// The timers' completion callbacks and the two coin listeners capture a plain `this`, so they are
// ended here, before the base class tears down.
void WinPopupManager::OnDestroy() {
    for (engine::Tween& tween : tweens_) tween.Kill();
    beforeCredit_.Reset();
    transferDone_.Reset();
    Popup::OnDestroy();
}

// A stored target of zero or less also becomes 1, so ShowBar can divide by the result.
std::int32_t WinPopupManager::Target() const {
    LevelCompleteStarsProgressionData* progression = gameData->Rewards().levelCompleteStarsProgressionData();
    // A missing progression would divide by nothing: one star then fills the bar.
    return progression ? std::max(1, progression->GetCurrentNumberOfStarsToObtainGift()) : 1;
}

// CreditGift and a late DoubleCoinsEarned both take the amount from here, so the doubling matches
// the gift as long as the economy value stays the same.
std::int32_t WinPopupManager::GiftCoins() const { return gameData->Economy().NumberOfcoinsInsideTheEndOfTheLevelGift; }

// A failed save is only logged: the change stays in memory and the popup goes on.
void WinPopupManager::Save() const {
    if (!GameDataUtility::SaveGameData(*gameData)) engine::Log::Error("WinPopupManager: the player record was not saved");
}

void WinPopupManager::Start() {
    // The star runs and the buttons are parts of this popup and go with it
    // (children first): their events hold weak handles and are never left.
    const engine::Ref<WinPopupManager> self(this);
    // Turns a member function into an event callback that does nothing once the popup's handle no
    // longer resolves.
    const auto on = [self](void (WinPopupManager::*handler)()) {
        return [self, handler] {
            if (WinPopupManager* popup = self.Get()) (popup->*handler)();
        };
    };
    if (WinPopUpStarsAnimationManager* run = stars.Get()) {
        run->StarDidPop.Subscribe(on(&WinPopupManager::OnStarPopped));
        run->StarDidMoveToDestination.Subscribe(on(&WinPopupManager::OnStarArrived));
        run->DidLoadStarbarCompleted.Subscribe(on(&WinPopupManager::OnBarFilled));
        run->FullAnimationCompleted.Subscribe(on(&WinPopupManager::OnRunDone));
    }
    if (CoinPileManager* pile = coinPile.Get()) {
        if (CoinPileCoinsAnimation* coins = pile->Coins()) {
            // These lambdas hold a plain `this`, unlike the handlers above, so the returned
            // listeners are kept as members and reset in OnDestroy.
            beforeCredit_ = coins->Listen(coins->BeforeTransferCompleted, [this] { CreditGift(); });
            transferDone_ = coins->Listen(coins->CoinTransferAnimationCompleted, [this] { Restore(); });
        }
    }
    if (engine::Button* collect = getCoinsButton.Get()) collect->onClick.Subscribe(on(&WinPopupManager::CollectGiftPressed));
    if (engine::Button* next = nextButton.Get()) {
        next->onClick.Subscribe(on(&WinPopupManager::NextPressed));
        // Next stays active at scale 0 until OnRunDone grows it; NextPressed refuses presses
        // before Done anyway.
        SetScale(&next->gameObject(), 0);
    }

    // The counter starts at the level's full star count and loses one for each star that pops.
    shownStars_ = level->StarsGained;
    ShowCounter();
    ShowBar();
    if (engine::Label* label = doubleStarsLabel.Get()) label->SetText("+" + std::to_string(level->StarsGained));
    if (engine::Label* label = subtitle.Get(); label && subtitleText) label->SetText(subtitleText());
    SetScale(giftView.Get(), 0);
    if (engine::GameObject* button = doubleCoinsButton.Get()) button->SetActive(false);
    if (engine::Button* collect = getCoinsButton.Get()) collect->gameObject().SetActive(false);
    if (engine::GameObject* button = doubleStarsButton.Get()) SetScale(button, 0);

    // The entry: the title pops, the bar slides in from the right, then the run.
    if (engine::GameObject* bar = progressBar.Get()) {
        // The laid-out position is read before the bar is moved 1600 units right, since the tween
        // needs it as its goal. The slide waits 0.8 + 0.5 = 1.3 s and takes 0.5 s, so it ends at
        // 1.8 s.
        const engine::Vec2 home = bar->transform().anchoredPosition();
        bar->transform().SetAnchoredPosition({home.x + 1600, home.y});
        tweens_.push_back(engine::Tweens::AnchorPos(bar->transform(), home, kEntrySeconds / 2)
                              .SetEase(engine::Ease::InOutQuint)
                              .SetDelay(kEntryWait + kEntrySeconds / 2));
    }
    ScaleTo(title.Get(), 1.2f, kEntrySeconds / 2, engine::Ease::OutBack, tweens_, kEntryWait);
    // An empty tween serves as a timer: at 0.8 + 1.0 = 1.8 s, just as the bar arrives, the run
    // begins.
    tweens_.push_back(engine::Tweens::Float(0, 1, kEntryWait + kEntrySeconds, [](float) {}, &gameObject())
                          .OnComplete([this] { BeginRun(); }));
}

// Used for the first run and for the doubled one. Stars owned and target are read afresh, so a
// second run starts from what the first one added.
void WinPopupManager::BeginRun() {
    state_ = State::Run;
    if (WinPopUpStarsAnimationManager* run = stars.Get())
        run->StartRun(level->StarsGained, gameData->Rewards().starsOwned(), Target());
}

void WinPopupManager::ShowCounter() {
    // Only the text stops at 0; shownStars_ itself may drop below it.
    if (engine::Label* label = starsLabel.Get()) label->SetText(std::to_string(std::max(0, shownStars_)));
}

void WinPopupManager::ShowBar() {
    const std::int32_t owned = gameData->Rewards().starsOwned();
    const std::int32_t target = Target();
    // The cast comes before the division, as 7 / 10 in integers would give 0 instead of 0.7. With
    // 12 of 10 the fill stops at 1 while the label still reads "12/10".
    if (engine::Image* fill = barFill.Get())
        fill->SetFillAmount(std::clamp(static_cast<float>(owned) / static_cast<float>(target), 0.0f, 1.0f));
    if (engine::Label* label = barLabel.Get()) label->SetText(std::to_string(owned) + "/" + std::to_string(target));
}

void WinPopupManager::OnStarPopped() {
    --shownStars_;
    ShowCounter();
}

// Adds one to the current record instead of a precomputed total, so stars landing after CreditGift
// has emptied the bar count from 0.
void WinPopupManager::OnStarArrived() {
    RewardProgress& rewards = gameData->Rewards();
    rewards.SetStarsOwned(rewards.starsOwned() + 1);
    ShowBar();
    SoundManager::Instance().PlaySFX(SoundManager::Effect::Ding);
    // Each star is the player's once it has landed.
    GameDataUtility::SaveGameDataInBackground(*gameData);
}

void WinPopupManager::OnBarFilled() {
    state_ = State::Gift;
    // Never cleared again: from here on OnRunDone doesn't show the double-stars button and
    // DoubleStarsEarned refuses.
    barFilledHere_ = true;
    SoundManager::Instance().PlaySFX(SoundManager::Effect::WinGameLong);
    // A full bar in this popup ends the double-stars offer.
    if (engine::GameObject* button = doubleStarsButton.Get()) {
        button->SetActive(false);
        engine::Destroy(button);
    }
    // The content shrinks for 1 s, the gift view grows during the next, and the timer opens the
    // box 0.3 s later, at 2.3 s.
    for (const auto& object : contentToHide) ScaleTo(object.Get(), 0, kGiftViewSeconds, engine::Ease::InBack, tweens_);
    ScaleTo(giftView.Get(), 1, kGiftViewSeconds, engine::Ease::OutBack, tweens_, kGiftViewSeconds);
    tweens_.push_back(engine::Tweens::Float(0, 1, 2 * kGiftViewSeconds + kBoxOpenWait, [](float) {}, &gameObject())
                          .OnComplete([this] { OpenBox(); }));
}

void WinPopupManager::OpenBox() {
    state_ = State::BoxOpen;
    if (CoinPileManager* pile = coinPile.Get()) pile->Show();
    if (engine::Button* collect = getCoinsButton.Get()) collect->gameObject().SetActive(true);
    if (engine::GameObject* button = doubleCoinsButton.Get()) {
        // The button was inactive since Start; its scale is set to 0 so that it grows in instead
        // of appearing at full size.
        button->SetActive(true);
        SetScale(button, 0);
        ScaleTo(button, 1, 0.5f, engine::Ease::OutBack, tweens_);
    }
}

void WinPopupManager::CollectGiftPressed() {
    // The state check drops a second press. If SpawnCoins fails, the state stays BoxOpen and the
    // gift can still be collected by pressing again.
    if (state_ != State::BoxOpen) return;
    CoinPileManager* pile = coinPile.Get();
    if (!pile || !pile->SpawnCoins()) return;
    state_ = State::Collecting;
    if (engine::Button* collect = getCoinsButton.Get()) {
        collect->SetInteractable(false);
        collect->gameObject().SetActive(false);
    }
    // No ad may start once the coins fly.
    if (engine::GameObject* button = doubleCoinsButton.Get()) {
        button->SetActive(false);
        engine::Destroy(button);
    }
}

// Runs once per gift, guarded by giftCredited_, which only DoubleStarsEarned clears. Emptying the
// bar, moving the progression on and paying the coins come before the single save, so that save
// holds them together.
void WinPopupManager::CreditGift() {
    if (giftCredited_) return;
    giftCredited_ = true;
    ++giftsCredited_;
    RewardProgress& rewards = gameData->Rewards();
    rewards.SetStarsOwned(0);
    if (LevelCompleteStarsProgressionData* progression = rewards.levelCompleteStarsProgressionData())
        progression->SetNextNumberOfStars();
    // With a gift of 50, a doubling earned before this point pays 100 here; one earned later finds
    // 50 paid and adds another 50 in DoubleCoinsEarned.
    gameData->Wallet().AddCoins(GiftCoins() * (_userDoubledTheReward ? 2 : 1));
    Save();
}

void WinPopupManager::Restore() {
    state_ = State::Restoring;
    ShowBar();
    for (const auto& object : contentToHide) ScaleTo(object.Get(), 1, kGiftViewSeconds, engine::Ease::OutBack, tweens_);
    ScaleTo(giftView.Get(), 0, kGiftViewSeconds, engine::Ease::InBack, tweens_);
    tweens_.push_back(engine::Tweens::Float(0, 1, kGiftViewSeconds, [](float) {}, &gameObject()).OnComplete([this] {
        // Without a star run there is no FullAnimationCompleted to wait for, so OnRunDone is
        // called directly; otherwise the next button would never appear.
        if (WinPopUpStarsAnimationManager* run = stars.Get()) run->RunPhaseTwo();
        else OnRunDone();
    }));
}

// Ends a run that left the bar short as well as the second phase after a gift. It re-enables next,
// which DoubleStarsEarned disables for the extra run.
void WinPopupManager::OnRunDone() {
    state_ = State::Done;
    if (engine::Button* next = nextButton.Get()) {
        next->SetInteractable(true);
        ScaleTo(&next->gameObject(), 1, 0.8f, engine::Ease::OutBack, tweens_);
    }
    if (engine::GameObject* button = doubleStarsButton.Get(); button && !doubleStarsUsed_ && !barFilledHere_)
        ScaleTo(button, 1, 0.8f, engine::Ease::OutBack, tweens_);
}

// Returns true only for the call that takes the doubling, which is what the button reports to
// analytics. The flag is set at once, so a repeated reward pays nothing.
bool WinPopupManager::DoubleCoinsEarned() {
    if (_userDoubledTheReward) return false;
    if (state_ != State::BoxOpen && state_ != State::Collecting && !(giftCredited_ && state_ == State::Restoring))
        return false;
    _userDoubledTheReward = true;
    EventManager::CallUserdDidDoubleTheCoinReward();
    if (engine::GameObject* button = doubleCoinsButton.Get()) {
        button->SetActive(false);
        engine::Destroy(button);
    }
    if (giftCredited_) {
        // The gift went in already: the doubling pays its extra coins now.
        gameData->Wallet().AddCoins(GiftCoins());
        Save();
    }
    return true;
}

// Taken only in Done, once, and only if the bar has not filled in this popup. BeginRun then moves
// the state out of Done, which also blocks NextPressed during the new run.
bool WinPopupManager::DoubleStarsEarned() {
    if (state_ != State::Done || doubleStarsUsed_ || barFilledHere_) return false;
    doubleStarsUsed_ = true;
    EventManager::CallUserdDidGetDoubleStars();
    if (engine::GameObject* button = doubleStarsButton.Get()) {
        button->SetActive(false);
        engine::Destroy(button);
    }
    if (engine::Button* next = nextButton.Get()) {
        next->SetInteractable(false);
        SetScale(&next->gameObject(), 0);
    }
    shownStars_ = level->StarsGained;
    ShowCounter();
    // A new run may fill the bar again: its gift is a fresh one.
    giftCredited_ = false;
    BeginRun();
    return true;
}

void WinPopupManager::NextPressed() {
    if (state_ != State::Done) return;
    if (engine::Button* next = nextButton.Get()) {
        // The button is disabled before onNext is called, so a double tap moves on only once.
        if (!next->interactable()) return;
        next->SetInteractable(false);
    }
    if (onNext) onNext();
}

// The switch has no default, so a compiler can warn when a new state is left out; "?" covers
// values outside the enum.
const char* WinPopupManager::StateName(State state) {
    switch (state) {
        case State::Entering: return "Entering";
        case State::Run: return "Run";
        case State::Gift: return "Gift";
        case State::BoxOpen: return "BoxOpen";
        case State::Collecting: return "Collecting";
        case State::Restoring: return "Restoring";
        case State::Done: return "Done";
    }
    return "?";
}

void WinPopupManager::Describe(nlohmann::json& out) const {
    Popup::Describe(out);
    out["state"] = StateName(state_);
    out["userDoubledTheReward"] = _userDoubledTheReward;
    out["giftsCredited"] = giftsCredited_;
}
