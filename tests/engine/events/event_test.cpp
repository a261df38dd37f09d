/*
 * Pins down what an Event does when its handler list changes or is raised again while handlers are
 * running, and how subscriptions end. Handlers leave traces in local counters or logs, and the
 * expected order or count shows which of them ran in which raise.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/events/Event.h"

using engine::Event;
using engine::HandlerId;
using engine::Subscription;

namespace {

TEST(Event, RaisingWithoutSubscribersDoesNothing) {
    Event<int> e;
    EXPECT_FALSE(e.HasHandlers());
    e.Raise(1);
    e.Unsubscribe(12345);  // unknown ids are ignored
    e.UnsubscribeOwner(&e);
}

TEST(Event, HandlersRunInSubscriptionOrder) {
    Event<const std::string&> e;
    std::string log;
    e.Subscribe([&](const std::string& s) { log += "a" + s; });
    e.Subscribe([&](const std::string& s) { log += "b" + s; });
    e.Raise("!");
    EXPECT_EQ(log, "a!b!");
}

TEST(Event, SameHandlerTwiceRunsTwiceAndUnsubscribingOwnerRemovesOne) {
    Event<> e;
    int calls = 0;
    int owner = 0;
    auto handler = [&] { ++calls; };
    e.Subscribe(handler, &owner);
    e.Subscribe(handler, &owner);
    e.Raise();
    EXPECT_EQ(calls, 2);
    // Only one of the two registrations goes, so the second raise adds a single call: 2 + 1 = 3.
    e.UnsubscribeOwner(&owner);
    e.Raise();
    EXPECT_EQ(calls, 3);
}

TEST(Event, AHandlerRemovingItselfDoesNotStopTheOthersOfThatRaise) {
    Event<> e;
    std::vector<int> order;
    // Declared ahead of Subscribe because the handler captures it by reference; the id is filled
    // in before the first raise reads it.
    HandlerId first = 0;
    first = e.Subscribe([&] {
        order.push_back(1);
        e.Unsubscribe(first);
    });
    e.Subscribe([&] { order.push_back(2); });
    e.Raise();
    e.Raise();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
}

TEST(Event, SubscribingDuringARaiseTakesEffectFromTheNextRaise) {
    Event<> e;
    int late = 0;
    e.Subscribe([&] { e.Subscribe([&] { ++late; }); });
    e.Raise();
    EXPECT_EQ(late, 0);
    // The handler added by the first raise runs now, while the one added during this raise has to
    // wait, which leaves late at 1 and not 2.
    e.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Event, AnEventRaisedInsideAnotherCompletesFirst) {
    Event<> outer, inner;
    std::vector<std::string> log;
    inner.Subscribe([&] { log.push_back("inner 1"); });
    inner.Subscribe([&] { log.push_back("inner 2"); });
    outer.Subscribe([&] {
        log.push_back("outer 1");
        inner.Raise();
    });
    outer.Subscribe([&] { log.push_back("outer 2"); });
    outer.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "inner 1", "inner 2", "outer 2"}));
}

TEST(Event, SubscriptionObjectUnsubscribesWhenDestroyedOrMoved) {
    Event<> e;
    int calls = 0;
    {
        Subscription s(e, [&] { ++calls; });
        // The moved-from object must give up its registration, so that one call is counted and the
        // handler goes only when the new holder is destroyed.
        Subscription moved = std::move(s);
        e.Raise();
    }
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(e.HasHandlers());
}

TEST(Event, ConcurrentSubscribersAreNeverLost) {
    Event<> e;
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) e.Subscribe([] {});
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(e.HandlerCount(), static_cast<std::size_t>(kThreads * kEach));
}

}  // namespace
