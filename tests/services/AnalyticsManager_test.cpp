// The manager: its single instance, its start-up and when it sends.
#include "services/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "AnalyticsFixture.h"
#include "engine/core/GameObject.h"
#include "support/LogCapture.h"

namespace analytics_test {
namespace {

using AnalyticsManagerTest = AnalyticsTest;

TEST_F(AnalyticsManagerTest, InstanceIsOnePersistentObjectUntilDestroyed) {
    // Has to come before the first Instance call, which makes the manager. It also shows that no
    // earlier test left one behind.
    EXPECT_FALSE(AnalyticsManager::IsCreated());
    AnalyticsManager& first = AnalyticsManager::Instance();
    EXPECT_TRUE(AnalyticsManager::IsCreated());
    EXPECT_EQ(&AnalyticsManager::Instance(), &first);
    EXPECT_EQ(first.gameObject().Name(), "AnalyticsManager");
    EXPECT_EQ(&first.gameObject().GetScene(), &Scenes().PersistentScene());

    // Scene loads leave it in place.
    EmptyScene();
    Frames(1);
    EXPECT_EQ(&AnalyticsManager::Instance(), &first);

    // Destroying the object must take the manager with it; the frame that follows lets this take
    // effect before the checks.
    engine::Destroy(&first.gameObject());
    Frames(1);
    EXPECT_FALSE(AnalyticsManager::IsCreated());
    // Zero roots, then one: the old object is gone, and the new manager replaces it instead of
    // piling up beside it.
    EXPECT_EQ(Scenes().PersistentScene().RootObjects().size(), 0u);
    AnalyticsManager::Instance();
    EXPECT_EQ(Scenes().PersistentScene().RootObjects().size(), 1u);
}

TEST_F(AnalyticsManagerTest, SecondManagerAddedByHandRemovesItself) {
    AnalyticsManager& first = AnalyticsManager::Instance();
    testsupport::LogCapture log;
    // Adding the component by hand goes around Instance, which would have returned the existing
    // manager.
    EmptyScene().CreateObject("Stray").AddComponent<AnalyticsManager>();
    Frames(1);
    EXPECT_TRUE(log.Contains("second instance"));
    // The result of Find is dereferenced, so the stray object itself has to stay; just its manager
    // component goes.
    EXPECT_EQ(engine::GameObject::Find("Stray")->GetComponent<AnalyticsManager>(), nullptr);
    EXPECT_EQ(&AnalyticsManager::Instance(), &first);
}

TEST_F(AnalyticsManagerTest, StartUpCallsTheFinishCallbackOnceThenSends) {
    int finished = 0;
    std::optional<std::string> error;
    // The callbacks capture locals by reference. StartedManager runs four frames before it
    // returns, so start-up has ended by the time the locals are read. The count, unlike a flag,
    // would also expose a second call.
    AnalyticsManager& manager = StartedManager([&] { ++finished; }, [&](const std::string& why) { error = why; });
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(error);
    EXPECT_TRUE(manager.IsInitialised());

    manager.PlayerDidWatchAdOnWheel();
    EXPECT_EQ(StoredEvents().size(), 1u);
}

TEST_F(AnalyticsManagerTest, StartsWithoutCallbacksLikeTheLaunchSequence) {
    // An empty std::function throws when it is called, so reaching the initialised state shows
    // that a missing finish callback is skipped.
    EXPECT_TRUE(StartedManager().IsInitialised());
}

TEST_F(AnalyticsManagerTest, FailedConsentSendsNothingForTheWholeProcess) {
    // Must come before StartedManager, because the consent check is part of start-up.
    Client().SetConsentGranted(false);
    testsupport::LogCapture log(engine::LogLevel::Error);
    int finished = 0;
    std::optional<std::string> error;
    AnalyticsManager& manager = StartedManager([&] { ++finished; }, [&](const std::string& why) { error = why; });
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(error, std::optional<std::string>(AnalyticsClient::kConsentRefused));
    EXPECT_TRUE(log.Contains(std::string("consent check failed: ") + AnalyticsClient::kConsentRefused));
    EXPECT_FALSE(manager.IsInitialised());

    manager.LevelCompletedEvent(1, "Normal");
    AnalyticsSupport::FireEvent("player_complete_level", {}, true);  // even straight to the service
    // Gives a delayed write time to happen, which the file check at the end would then reveal.
    Frames(10);
    // A manager made again later (after the first was destroyed) asks the same client: still refused.
    engine::Destroy(&manager.gameObject());
    Frames(1);
    // Consent is granted before the second start-up so that its failure can come only from the
    // remembered refusal, not from the current setting.
    Client().SetConsentGranted(true);
    // The reference `manager` points to a destroyed object by now, so the new manager gets its own
    // name.
    AnalyticsManager& again = StartedManager();
    EXPECT_FALSE(again.IsInitialised());
    again.LevelCompletedEvent(2, "Normal");
    EXPECT_FALSE(std::filesystem::exists(EventFile()));
}

// A service whose start-up fails: the manager logs it and stays silent, without calling back.
class FailingService : public AnalyticsService {
public:
    // Answers before it returns, so the manager has to cope with a callback that runs inside its
    // own call.
    void Initialise(const AnalyticsOptions&, std::function<void(AnalyticsResult)> done) override {
        done({false, "NoServiceToday"});
    }
    // A default result counts as success, so the failure of this service lies in Initialise alone.
    void CheckConsent(std::function<void(AnalyticsResult)> done) override { done({}); }
    void RecordEvent(const std::string&, const AnalyticsParams&) override { ++recorded; }
    void Flush() override {}
    int recorded = 0;
};

TEST_F(AnalyticsManagerTest, OtherStartUpFailureLeavesItUninitialisedWithoutCallbacks) {
    auto service = std::make_unique<FailingService>();
    // Taken before ownership moves to AnalyticsSupport. It stays valid until the service is
    // replaced, which here happens in TearDown.
    FailingService& failing = *service;
    AnalyticsSupport::UseService(std::move(service));
    testsupport::LogCapture log(engine::LogLevel::Error);
    int calls = 0;
    AnalyticsManager& manager = StartedManager([&] { ++calls; }, [&](const std::string&) { ++calls; });
    // One counter serves both callbacks because this failure may call neither, whereas refused
    // consent does reach the error callback.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains("start-up failed: NoServiceToday"));
    EXPECT_FALSE(manager.IsInitialised());
    manager.PlayerDidClickDoubleStarReward();
    // The service counts whatever reaches it, so zero shows that the event was stopped on the way.
    EXPECT_EQ(failing.recorded, 0);
}

TEST_F(AnalyticsManagerTest, EnvironmentNameReachesTheService) {
    // Takes the other methods from FailingService and replaces Initialise with one that succeeds
    // and keeps the name it was given.
    struct Recording : FailingService {
        void Initialise(const AnalyticsOptions& options, std::function<void(AnalyticsResult)> done) override {
            seen = options.environmentName;
            done({});
        }
        // Optional, so that a name that never arrived differs from an empty one.
        std::optional<std::string> seen;
    };
    auto service = std::make_unique<Recording>();
    Recording& recording = *service;
    AnalyticsSupport::UseService(std::move(service));
    // Called directly because StartedManager passes no environment name; the four frames match
    // what it runs.
    AnalyticsManager::Instance().Initilise("staging", {}, {});
    Frames(4);
    EXPECT_EQ(recording.seen, std::optional<std::string>("staging"));
    EXPECT_TRUE(AnalyticsManager::Instance().IsInitialised());
}

TEST_F(AnalyticsManagerTest, EventBeforeStartUpFinishedIsDropped) {
    AnalyticsManager& manager = AnalyticsManager::Instance();
    manager.Initilise(std::nullopt, {}, {});
    manager.LevelCompletedEvent(1, "Normal");  // the component has not even started
    // Exactly one frame, to stop between the two steps of start-up. With the three frames below
    // this makes the four that StartedManager uses.
    Frames(1);
    manager.LevelCompletedEvent(2, "Normal");  // start-up half way: service up, consent pending
    Frames(3);
    ASSERT_TRUE(manager.IsInitialised());
    manager.LevelCompletedEvent(3, "Normal");

    const auto events = StoredEvents();
    ASSERT_EQ(events.size(), 1u);
    // The level number marks the moment of each call, so a 3 proves that the event sent after
    // start-up is the one that got through.
    EXPECT_EQ(events[0]["params"]["level_num"], 3);
}

TEST_F(AnalyticsManagerTest, DestroyedDuringStartUpEndsQuietly) {
    AnalyticsManager& manager = AnalyticsManager::Instance();
    manager.Initilise(std::nullopt, [] { FAIL() << "finished after destruction"; }, {});
    Frames(1);
    // Removes the manager with start-up still under way. The four frames after it would be enough
    // to finish, so a callback that outlived its manager would hit the FAIL above.
    engine::DestroyImmediate(&manager.gameObject());
    Frames(4);
    EXPECT_FALSE(AnalyticsManager::IsCreated());
}

TEST_F(AnalyticsManagerTest, OfflineEventsAreDroppedNotKeptForLater) {
    AnalyticsManager& manager = StartedManager();
    engine::Network::SetOverride(false);
    manager.LevelCompletedEvent(5, "Arcade");
    manager.HelpTapped(5, "Normale Mode");
    manager.PlayerDidWatchAdOnWheel();
    EXPECT_FALSE(std::filesystem::exists(EventFile()));

    // Back online, some frames and a flush give held-back events their chance to reach the file.
    // The single stored line with level 6 shows that the three from before, two of them with level
    // 5, are gone for good.
    engine::Network::SetOverride(true);
    Frames(5);
    AnalyticsSupport::Service().Flush();
    manager.LevelCompletedEvent(6, "Arcade");
    const auto events = StoredEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["params"]["level_num"], 6);
}

}  // namespace
}  // namespace analytics_test
