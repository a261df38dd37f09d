/*
 * Runs a countdown whose state is a handful of flags set by event handlers and read once a frame.
 * The handlers subscribed in OnEnable start, pause, refill or stop it, and Update takes frame time
 * off deltaTime only while those flags allow it. A refill clears timedOut_, but nothing here
 * clears stopped_, so after a stop Begin, Resume and Refill have no effect. Start loads maxTimer
 * before its reset, because the reset copies maxTimer into deltaTime.
 */
#include "play/arcade/ButtonTimerBehaviour.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "ads/PelmorInterstitialPoolEvents.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "events/EventManager.h"
#include "progress/ArcadeGameData.h"
#include "ui/popups/PopupEvents.h"
#include "ui/popups/PopupManager.h"

namespace {

// The first test keeps Instance() from being called before a manager exists; no manager counts as
// no popup.
bool AnyPopupOpen() { return PopupManager::IsCreated() && PopupManager::Instance().IsPopupActive(); }

}  // namespace

void ButtonTimerBehaviour::OnEnable() {
    ResetTimer();
    subscriptions_.Add(PelmorInterstitialPoolEvents::OnInterstitialBannerOpened, [this] {
        running = false;
        isAdRunning = true;
    });
    subscriptions_.Add(PelmorInterstitialPoolEvents::OnInterstitialBannerClosedEvent, [this] {
        // Cleared before Resume, which refuses to run while this flag is set.
        isAdRunning = false;
        Resume();
    });
    subscriptions_.Add(PopupEvents::OnAllPopuRemovedFromStack, [this] { Resume(); });
    subscriptions_.Add(EventManager::UserdDidWatchAdToContinue, [this] { Refill(); });
    subscriptions_.Add(EventManager::UserDidFoundAWord, [this](const LevelWord&) { Refill(); });
    subscriptions_.Add(EventManager::UsedDidCompleteLevel, [this] {
        stopped_ = true;
        running = false;
    });
    // The run is over (given up, or the second time-out): nothing restarts it.
    subscriptions_.Add(EventManager::UserDidGameOverOnOrcadeMode, [this] {
        stopped_ = true;
        running = false;
    });
    // A freeze has no flag of its own, so whatever sets running again also ends it.
    subscriptions_.Add(EventManager::UsedDidUseFreezeButton, [this] { running = false; });
}

void ButtonTimerBehaviour::OnDisable() { subscriptions_.Clear(); }

void ButtonTimerBehaviour::Start() {
    SetTimerBasedOnCurrentLevel();
    ResetTimer();
}

void ButtonTimerBehaviour::SetTimerBasedOnCurrentLevel() { maxTimer = ArcadeGameData::Shared().GetMaxTimer(); }

void ButtonTimerBehaviour::ResetTimer() {
    running = false;
    deltaTime = static_cast<float>(maxTimer);
    ShowFill();
}

void ButtonTimerBehaviour::Begin() {
    begun_ = true;
    if (!stopped_ && !timedOut_) running = true;
}

void ButtonTimerBehaviour::Refill() {
    if (stopped_) return;
    // The reset leaves running false, so running is set only after it.
    ResetTimer();
    timedOut_ = false;
    // A word found before the opening has ended (a fast finger) starts it too.
    begun_ = true;
    running = true;
}

void ButtonTimerBehaviour::Resume() {
    if (begun_ && !timedOut_ && !stopped_ && !isAdRunning) running = true;
}

bool ButtonTimerBehaviour::IsCountingDown() const {
    // Popups are asked about directly because running drops only at the next Update after one
    // opens.
    return running && begun_ && !isAdRunning && !timedOut_ && !stopped_ && !AnyPopupOpen();
}

void ButtonTimerBehaviour::OnTappedBehaviour() {
    running = false;
    // Set before the event goes out, so a Resume set off by a handler is refused and a Refill is
    // not undone afterwards.
    timedOut_ = true;
    EventManager::CallUserDidFinishTimeOnArcadeMode();
}

void ButtonTimerBehaviour::Update() {
    // A popup holds the countdown before it can take time: the player cannot
    // play under it.
    if (AnyPopupOpen()) {
        running = false;
        return;
    }
    if (!running || isAdRunning) return;
    // With 0.01 s left, a 0.016 s frame leaves -0.006 and draws an empty bar; the next counting
    // frame raises the time-out.
    if (deltaTime >= 0) {
        deltaTime -= engine::Time::deltaTime();
        ShowFill();
        return;
    }
    OnTappedBehaviour();
}

void ButtonTimerBehaviour::ShowFill() {
    // With maxTimer 60 and 45 s left the fill is 0.75. A maxTimer of zero gives an empty bar
    // instead of a division by zero, and the clamp hides a slightly negative remainder.
    if (engine::Image* image = filledImage.Get())
        image->SetFillAmount(maxTimer > 0 ? std::clamp(deltaTime / static_cast<float>(maxTimer), 0.0f, 1.0f) : 0.0f);
}

void ButtonTimerBehaviour::Describe(nlohmann::json& out) const {
    out["secondsLeft"] = deltaTime;
    out["maxTimer"] = maxTimer;
    out["running"] = running;
    out["timedOut"] = timedOut_;
    out["stopped"] = stopped_;
}
