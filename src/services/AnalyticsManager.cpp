/*
 * Runs the analytics start-up as a coroutine and turns game events into named parameter sets for
 * the service. Initilise only stores its arguments, so it has to come before Start for the
 * environment name to be used. StartUp awaits the service's Initialise and then CheckConsent
 * through ServiceStep, which brings each answer back to the main thread. When both succeed it sets
 * the flag that CanSend combines with network reachability. The event methods return early when
 * CanSend is false and otherwise go through Send to AnalyticsSupport.
 */
#include "services/AnalyticsManager.h"

#include <atomic>
#include <coroutine>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Network.h"
#include "services/AnalyticsSupport.h"

namespace {

// co_await ServiceStep(start): runs one start-up step of the service and
// resumes on the main thread with its result, whichever thread answers.
// (A class with a constructor: g++ 12 mishandles aggregate temporaries in co_await.)
class ServiceStep {
public:
    using Starter = std::function<void(std::function<void(AnalyticsResult)>)>;
    explicit ServiceStep(Starter start) : start_(std::move(start)) {}

    // Suspends even when the service answers inside the start_ call, so early and late answers
    // take the same path.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        // The callback holds shared copies, not the awaiter itself: a second answer may arrive
        // when the coroutine frame, and the awaiter in it, are gone.
        auto out = result_;
        auto answered = std::make_shared<std::atomic<bool>>(false);
        // The service has to answer at least once, because nothing else resumes the task.
        start_([out, answered, handle](AnalyticsResult result) {
            // A service that answers twice must not resume the task twice.
            if (answered->exchange(true)) return;
            // The result is stored and the task resumed in the same main-thread call, so
            // await_resume finds the result filled in without a lock.
            engine::tasks::PostToMainThread([out, handle, result = std::move(result)] {
                *out = result;
                handle.resume();
            });
        });
    }
    AnalyticsResult await_resume() const { return *result_; }

private:
    Starter start_;
    std::shared_ptr<AnalyticsResult> result_ = std::make_shared<AnalyticsResult>();
};

}  // namespace

void AnalyticsManager::Initilise(std::optional<std::string> environmentName_, FinishCallback onFinish,
                                 ErrorCallback onError) {
    environmentName = std::move(environmentName_);
    onInitialisationFinish = std::move(onFinish);
    onInitialisationError = std::move(onError);
}

void AnalyticsManager::Start() {
    // Keeps two start-ups from overlapping. StartUp clears the flag on failure too, so a later
    // Start can try again.
    if (IsDestroyPending() || startUpRunning_) return;
    startUpRunning_ = true;
    StartUp(engine::Ref<AnalyticsManager>(this));
}

// Static, with the reference passed by value: the coroutine frame keeps its own copy and can test
// after each suspension whether the manager still exists. A plain this pointer could not be
// tested.
engine::Task AnalyticsManager::StartUp(engine::Ref<AnalyticsManager> self) {
    AnalyticsOptions options;
    options.environmentName = self->environmentName;
    // Named awaiters, not temporaries: g++ 12 destroys captured state of
    // temporaries in a co_await expression twice.
    ServiceStep initialise([options](auto done) { AnalyticsSupport::Service().Initialise(options, std::move(done)); });
    const AnalyticsResult initialised = co_await initialise;
    // The manager may have been destroyed while the step ran, so no member may be touched before
    // this test.
    if (!self) co_return;
    // A failure here is only logged; onInitialisationError is called for a failed consent check
    // alone.
    if (!initialised.ok) {
        engine::Log::Error("Analytics: start-up failed: " + initialised.reason);
        self->startUpRunning_ = false;
        co_return;
    }

    ServiceStep checkConsent([](auto done) { AnalyticsSupport::Service().CheckConsent(std::move(done)); });
    const AnalyticsResult consent = co_await checkConsent;
    if (!self) co_return;
    self->startUpRunning_ = false;
    if (!consent.ok) {
        engine::Log::Error("Analytics: consent check failed: " + consent.reason);
        if (self->onInitialisationError) self->onInitialisationError(consent.reason);
        co_return;
    }
    if (self->onInitialisationFinish) self->onInitialisationFinish();
    if (!self) co_return;  // the callback may have destroyed the manager
    // Set after the finish callback has returned, so on a first start-up events reported from
    // inside that callback are still dropped.
    self->_isInitialzied = true;
}

bool AnalyticsManager::CanSend() const { return _isInitialzied && engine::Network::IsReachable(); }

void AnalyticsManager::Send(const char* eventName, AnalyticsParams params) const {
    // The false leaves the event to the service's normal batching instead of forcing a flush.
    AnalyticsSupport::FireEvent(eventName, params, false);
}

void AnalyticsManager::LevelCompletedEvent(int level_num, const std::string& gameMode) {
    if (!CanSend()) return;
    // The braces widen the int to the variant's 64-bit alternative. Level 7 in mode "Normal" gives
    // {"game_mode":"Normal","level_num":7}, because the map sorts by key.
    Send("player_complete_level", {{"level_num", std::int64_t{level_num}}, {"game_mode", gameMode}});
}

void AnalyticsManager::LevelCompletedInCategory(int level_num, const std::string& categoryName) {
    if (!CanSend()) return;
    Send("player_complete_level_in_category", {{"level_num", std::int64_t{level_num}}, {"cat_name", categoryName}});
}

void AnalyticsManager::CategoryUnlocked(const std::string& categoryName) {
    if (!CanSend()) return;
    engine::Log::Info("Invio evento di Categoria Sbloccata");
    Send("category_unlocked", {{"cat_name", categoryName}});
}

void AnalyticsManager::HelpTapped(int level_num, const std::string& category) {
    if (!CanSend()) return;
    engine::Log::Info("Invio evento di aiuto toccato");
    Send("player_help_tapped", {{"level_num", std::int64_t{level_num}}, {"cat_name", category}});
}

void AnalyticsManager::PlayerDidFoundHiddenWords(int level_num, const std::string& /*category*/) {
    if (!CanSend()) return;
    Send("player_did_found_hidden_words", {{"level_num", std::int64_t{level_num}}});
}

void AnalyticsManager::PlayerDiscoveredFirstHiddenWord(int level_num) {
    if (!CanSend()) return;
    engine::Log::Info("Invio evento di prioma paroal segreta trovata");
    Send("player_did_found_first_hidden_word", {{"level_num", std::int64_t{level_num}}});
}

void AnalyticsManager::PlayerDidClickDoubleStarReward() {
    if (!CanSend()) return;
    // This spelling is what gets stored and posted, so changing it would start a separate event
    // for readers of the data.
    Send("player_did_clcik_double_star_btn", {});
}

void AnalyticsManager::PlayerDidClickDoublCoinsButton() {
    if (!CanSend()) return;
    Send("player_did_click_double_coin_btn", {});
}

void AnalyticsManager::PlayerDidClickOnShareButton(int level_num) {
    if (!CanSend()) return;
    Send("player_did_click_on_share", {{"level_num", std::int64_t{level_num}}});
}

void AnalyticsManager::PlayerDidWatchAdOnWheel() {
    if (!CanSend()) return;
    // The empty braces make an empty map, which is written as "params":{} and not left out.
    Send("player_did_watch_ad_on_wheel", {});
}

void AnalyticsManager::Describe(nlohmann::json& out) const {
    out["initialised"] = _isInitialzied;
    // The key is left out when no name was given, which keeps that case apart from an empty name.
    if (environmentName) out["environmentName"] = *environmentName;
}
