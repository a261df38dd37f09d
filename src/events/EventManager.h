#pragma once
// The game's event hub: components subscribe while enabled, and whoever sees
// something happen raises it. Handlers run synchronously in subscription
// order; raising an event nobody listens to does nothing. No other state.
//
// Two raise operations keep their historical names: CallUserDidFoundWord
// raises UserDidFoundAWord, CallUserdDidDoubleTheCoinReward raises
// UserdDoubledTheCoinsReward.
#include "engine/events/Event.h"
#include "puzzle/LevelWord.h"

class EventManager {
public:
    EventManager() = delete;

    // The player froze the arcade countdown.
    static engine::Event<> UsedDidUseFreezeButton;
    static void CallUsedDidUseFreezeButton();

    // The arcade countdown ran out.
    static engine::Event<> UserDidFinishTimeOnArcadeMode;
    static void CallUserDidFinishTimeOnArcadeMode();

    // An arcade run ended.
    static engine::Event<> UserDidGameOverOnOrcadeMode;
    static void CallUserDidGameOverOnOrcadeMode();

    // The player asked for a letter hint they can afford.
    static engine::Event<> UserDidRequestFindUndiscoverLetter;
    static void CallUserDidRequestFindUndiscoverLetter();

    // A listed word was newly found by the player.
    static engine::Event<const LevelWord&> UserDidFoundAWord;
    static void CallUserDidFoundWord(const LevelWord& word);

    // A hidden word was newly found.
    static engine::Event<const LevelWord&> UserDidFoundAHiddenWord;
    static void CallUserDidFoundAHiddenWord(const LevelWord& word);

    // Every listed word of the level has been found.
    static engine::Event<> UsedDidCompleteLevel;
    static void CallUsedDidCompleteLevel();

    // The completion animation ended.
    static engine::Event<> LevelCompleteAnimationCompleted;
    static void CallLevelCompleteAnimationCompleted();

    // The level-opening animation ended.
    static engine::Event<> OpenAnimationCompleted;
    static void CallOpenAnimationCompleted();

    // The hidden-words reward has been paid out.
    static engine::Event<> UserDidColletectHiddenWordsReward;
    static void CallUserDidColletectHiddenWordsReward();

    // The player confirmed unlocking the selected category.
    static engine::Event<> UserDidUnlockCategory;
    static void CallUserDidUnlockCategory();

    // An advertisement to continue an arcade run paid out.
    static engine::Event<> UserdDidWatchAdToContinue;
    static void CallUserdDidWatchAdToContinue();

    // An advertisement in the no-coins prompt paid out.
    static engine::Event<> UserdDidGetMoneyFromAds;
    static void CallUserdDidGetMoneyFromAds();

    // An advertisement to double the level's stars paid out.
    static engine::Event<> UserdDidGetDoubleStars;
    static void CallUserdDidGetDoubleStars();

    // An advertisement to double the coin gift paid out.
    static engine::Event<> UserdDoubledTheCoinsReward;
    static void CallUserdDidDoubleTheCoinReward();

    // The player confirmed the rating prompt.
    static engine::Event<> UserDidClickRatingButton;
    static void CallUserDidClickRatingButton();
};
