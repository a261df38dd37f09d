/*
 * Checks that each listed raise function reaches the handlers of its own event and of no other
 * listed event, then pins down how handlers are dispatched. Two tables pair events with their
 * raise functions, and the first tests loop over them, so a new event is covered by adding a row.
 * The events are shared by the whole process, so a handler left behind by one test would run in
 * the next. Subscription objects therefore hold most handlers for the length of a test, while
 * those subscribed by bare id are removed by hand.
 */
#include "events/EventManager.h"

#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "events/MultiplayerEventManager.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace {

// Holds a reference to the real event, not a copy, so a subscription made through the table is
// seen by the raise function in the same row.
struct PlainEvent {
    const char* name;
    engine::Event<>& event;
    void (*raise)();
};

// Every event without payload and the operation that raises it.
const PlainEvent kPlainEvents[] = {
    {"UsedDidUseFreezeButton", EventManager::UsedDidUseFreezeButton, EventManager::CallUsedDidUseFreezeButton},
    {"UserDidFinishTimeOnArcadeMode", EventManager::UserDidFinishTimeOnArcadeMode,
     EventManager::CallUserDidFinishTimeOnArcadeMode},
    {"UserDidGameOverOnOrcadeMode", EventManager::UserDidGameOverOnOrcadeMode,
     EventManager::CallUserDidGameOverOnOrcadeMode},
    {"UserDidRequestFindUndiscoverLetter", EventManager::UserDidRequestFindUndiscoverLetter,
     EventManager::CallUserDidRequestFindUndiscoverLetter},
    {"UsedDidCompleteLevel", EventManager::UsedDidCompleteLevel, EventManager::CallUsedDidCompleteLevel},
    {"LevelCompleteAnimationCompleted", EventManager::LevelCompleteAnimationCompleted,
     EventManager::CallLevelCompleteAnimationCompleted},
    {"OpenAnimationCompleted", EventManager::OpenAnimationCompleted, EventManager::CallOpenAnimationCompleted},
    {"UserDidColletectHiddenWordsReward", EventManager::UserDidColletectHiddenWordsReward,
     EventManager::CallUserDidColletectHiddenWordsReward},
    {"UserDidUnlockCategory", EventManager::UserDidUnlockCategory, EventManager::CallUserDidUnlockCategory},
    {"UserdDidWatchAdToContinue", EventManager::UserdDidWatchAdToContinue, EventManager::CallUserdDidWatchAdToContinue},
    {"UserdDidGetMoneyFromAds", EventManager::UserdDidGetMoneyFromAds, EventManager::CallUserdDidGetMoneyFromAds},
    {"UserdDidGetDoubleStars", EventManager::UserdDidGetDoubleStars, EventManager::CallUserdDidGetDoubleStars},
    {"UserdDoubledTheCoinsReward", EventManager::UserdDoubledTheCoinsReward,
     EventManager::CallUserdDidDoubleTheCoinReward},
    {"UserDidClickRatingButton", EventManager::UserDidClickRatingButton, EventManager::CallUserDidClickRatingButton},
};

// The same pairing for events that hand a word to their handlers; the raise function takes that
// word and must pass it on.
struct WordEvent {
    const char* name;
    engine::Event<const LevelWord&>& event;
    void (*raise)(const LevelWord&);
};

const WordEvent kWordEvents[] = {
    {"UserDidFoundAWord", EventManager::UserDidFoundAWord, EventManager::CallUserDidFoundWord},
    {"UserDidFoundAHiddenWord", EventManager::UserDidFoundAHiddenWord, EventManager::CallUserDidFoundAHiddenWord},
    {"BootDidFoundAWord", MultiplayerEventManager::BootDidFoundAWord, MultiplayerEventManager::CallBootDidFoundAWord},
};

// Handlers sit on all listed events at once and record their names. A raise function wired to the
// wrong event, or to two events, therefore shows up as a wrong or extra entry.
TEST(EventManager, EachRaiseOperationRaisesItsOwnEventOnly) {
    std::vector<std::string> raised;
    engine::Subscriptions subscriptions;
    // Capturing the row by reference is sound because the tables outlive the subscriptions.
    for (const PlainEvent& e : kPlainEvents) subscriptions.Add(e.event, [&raised, &e] { raised.push_back(e.name); });
    for (const WordEvent& e : kWordEvents)
        subscriptions.Add(e.event, [&raised, &e](const LevelWord& word) { raised.push_back(std::string(e.name) + ":" + word.Word); });

    for (const PlainEvent& e : kPlainEvents) {
        // Emptied before each raise, so the comparison covers exactly one operation.
        raised.clear();
        e.raise();
        EXPECT_EQ(raised, std::vector<std::string>{e.name}) << e.name;
    }
    // LevelWord stores its text in capitals, so "owl" reaches the handlers as "OWL".
    const LevelWord owl({{0, 0}}, "owl", WordStatus::Visibile);
    for (const WordEvent& e : kWordEvents) {
        raised.clear();
        e.raise(owl);
        EXPECT_EQ(raised, std::vector<std::string>{std::string(e.name) + ":OWL"}) << e.name;
    }
}

TEST(EventManager, RaisingWithoutSubscribersDoesNothing) {
    LogCapture log;
    for (const PlainEvent& e : kPlainEvents) {
        // Stops the test before raising: a leftover handler could refer to locals of a test that
        // has already ended.
        ASSERT_FALSE(e.event.HasHandlers()) << e.name << " kept a handler from another test";
        e.raise();
    }
    for (const WordEvent& e : kWordEvents) e.raise(LevelWord());
    EXPECT_TRUE(log.Empty());
}

TEST(EventManager, AHandlerUnsubscribingItselfDoesNotStopTheOthers) {
    std::vector<int> calls;
    // Declared before the handler, which captures it by reference. The id is known only once
    // Subscribe returns, and the handler first reads it when the event is raised.
    engine::HandlerId self = 0;
    engine::Subscription first(EventManager::OpenAnimationCompleted, [&] { calls.push_back(1); });
    self = EventManager::OpenAnimationCompleted.Subscribe([&] {
        calls.push_back(2);
        EventManager::OpenAnimationCompleted.Unsubscribe(self);
    });
    engine::Subscription third(EventManager::OpenAnimationCompleted, [&] { calls.push_back(3); });

    // The second handler removes itself while the event is being dispatched. The third must still
    // run in this round, giving 1, 2, 3; the next raise gives 1, 3.
    EventManager::CallOpenAnimationCompleted();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    calls.clear();
    EventManager::CallOpenAnimationCompleted();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

// Each subscription gets its own id, even for an identical handler. The first raise counts 2;
// after one id is removed, the second raise adds 1 and makes 3. Removing that id again must leave
// the other subscription alone, or the count would stay at 2.
TEST(EventManager, SameHandlerTwiceRunsTwiceAndUnsubscribingOnceLeavesOne) {
    int calls = 0;
    const auto handler = [&calls](const LevelWord&) { ++calls; };
    const engine::HandlerId one = EventManager::UserDidFoundAWord.Subscribe(handler);
    engine::Subscription two(EventManager::UserDidFoundAWord, handler);
    EventManager::CallUserDidFoundWord(LevelWord());
    EXPECT_EQ(calls, 2);
    EventManager::UserDidFoundAWord.Unsubscribe(one);
    EventManager::UserDidFoundAWord.Unsubscribe(one);  // not subscribed any more: nothing
    EventManager::CallUserDidFoundWord(LevelWord());
    EXPECT_EQ(calls, 3);
}

// A nested raise runs at once, inside the handler that makes it, and is not queued. Both
// "complete" handlers therefore run before the second "found" handler; a queue would put "found 2"
// ahead of "complete 1".
TEST(EventManager, AnEventRaisedDuringAnotherIsDispatchedCompletelyFirst) {
    std::vector<std::string> calls;
    engine::Subscriptions subscriptions;
    subscriptions.Add(EventManager::UserDidFoundAWord, [&](const LevelWord& word) {
        calls.push_back("found 1: " + word.Word);
        EventManager::CallUsedDidCompleteLevel();
    });
    subscriptions.Add(EventManager::UserDidFoundAWord, [&](const LevelWord& word) { calls.push_back("found 2: " + word.Word); });
    subscriptions.Add(EventManager::UsedDidCompleteLevel, [&] { calls.push_back("complete 1"); });
    subscriptions.Add(EventManager::UsedDidCompleteLevel, [&] { calls.push_back("complete 2"); });

    EventManager::CallUserDidFoundWord(LevelWord({}, "cat", WordStatus::Visibile));
    EXPECT_EQ(calls, (std::vector<std::string>{"found 1: CAT", "complete 1", "complete 2", "found 2: CAT"}));
}

}  // namespace
