/*
 * Holds the hub's event objects and the functions that raise them. Each Call function forwards
 * straight to its event, without a check or a memory of earlier calls, so calling one twice
 * notifies the listeners twice. Control comes back to the caller after the handlers have run.
 * Events without an argument tell only that something happened; a handler that needs details has
 * to read them from the game's state.
 */
#include "events/EventManager.h"

// constinit makes the compiler reject any start value that needs code at run time. The events
// therefore exist before dynamic initialisation begins, and a static object in another source file
// can subscribe without depending on initialisation order.
constinit engine::Event<> EventManager::UsedDidUseFreezeButton;
constinit engine::Event<> EventManager::UserDidFinishTimeOnArcadeMode;
constinit engine::Event<> EventManager::UserDidGameOverOnOrcadeMode;
constinit engine::Event<> EventManager::UserDidRequestFindUndiscoverLetter;
constinit engine::Event<const LevelWord&> EventManager::UserDidFoundAWord;
constinit engine::Event<const LevelWord&> EventManager::UserDidFoundAHiddenWord;
constinit engine::Event<> EventManager::UsedDidCompleteLevel;
constinit engine::Event<> EventManager::LevelCompleteAnimationCompleted;
constinit engine::Event<> EventManager::OpenAnimationCompleted;
constinit engine::Event<> EventManager::UserDidColletectHiddenWordsReward;
constinit engine::Event<> EventManager::UserDidUnlockCategory;
constinit engine::Event<> EventManager::UserdDidWatchAdToContinue;
constinit engine::Event<> EventManager::UserdDidGetMoneyFromAds;
constinit engine::Event<> EventManager::UserdDidGetDoubleStars;
constinit engine::Event<> EventManager::UserdDoubledTheCoinsReward;
constinit engine::Event<> EventManager::UserDidClickRatingButton;

void EventManager::CallUsedDidUseFreezeButton() { UsedDidUseFreezeButton.Raise(); }
void EventManager::CallUserDidFinishTimeOnArcadeMode() { UserDidFinishTimeOnArcadeMode.Raise(); }
void EventManager::CallUserDidGameOverOnOrcadeMode() { UserDidGameOverOnOrcadeMode.Raise(); }
void EventManager::CallUserDidRequestFindUndiscoverLetter() { UserDidRequestFindUndiscoverLetter.Raise(); }
// The word travels by reference to the caller's object, so a handler that needs it after returning
// must keep its own copy.
void EventManager::CallUserDidFoundWord(const LevelWord& word) { UserDidFoundAWord.Raise(word); }
void EventManager::CallUserDidFoundAHiddenWord(const LevelWord& word) { UserDidFoundAHiddenWord.Raise(word); }
void EventManager::CallUsedDidCompleteLevel() { UsedDidCompleteLevel.Raise(); }
void EventManager::CallLevelCompleteAnimationCompleted() { LevelCompleteAnimationCompleted.Raise(); }
void EventManager::CallOpenAnimationCompleted() { OpenAnimationCompleted.Raise(); }
void EventManager::CallUserDidColletectHiddenWordsReward() { UserDidColletectHiddenWordsReward.Raise(); }
void EventManager::CallUserDidUnlockCategory() { UserDidUnlockCategory.Raise(); }
void EventManager::CallUserdDidWatchAdToContinue() { UserdDidWatchAdToContinue.Raise(); }
void EventManager::CallUserdDidGetMoneyFromAds() { UserdDidGetMoneyFromAds.Raise(); }
void EventManager::CallUserdDidGetDoubleStars() { UserdDidGetDoubleStars.Raise(); }
void EventManager::CallUserdDidDoubleTheCoinReward() { UserdDoubledTheCoinsReward.Raise(); }
void EventManager::CallUserDidClickRatingButton() { UserDidClickRatingButton.Raise(); }
