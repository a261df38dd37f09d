#pragma once
// How a game scene is played: the answers that differ between the classic
// levels, a category, the arcade run, its tutorial and a match. A scene is
// registered with its mode (RegisterPlayScene) and its components ask the
// mode, through the scene's play context, instead of looking at the scene's
// name. Another way to play is one more subclass; no component changes.
//
// Modes hold no state: every answer comes from the mode itself or from the
// preferences it names, so one instance may serve any number of scenes.
#include <string>
#include <string_view>

class PlayMode {
public:
    // The win popup's next button fades to white over this many seconds.
    static constexpr float kNextSceneSeconds = 2.0f;

    virtual ~PlayMode() = default;

    // A short name for logs and the scene dump ("classic", "arcade", ...).
    virtual std::string_view Name() const = 0;

    // --- the records ---
    // The level in play is the classic level left unfinished: the scene
    // resumes it from "levelData.json" and writes it back there with the
    // player record. A mode whose level is generated or scripted leaves that
    // file alone, so the classic finds survive it.
    virtual bool KeepsLevelInPlayFile() const = 0;
    // Completing a level is a step of the classic sequence
    // (ClassicProgress::UserCompletedLevel: one more level completed, the next
    // level name current).
    virtual bool AdvancesClassicLevel() const = 0;

    // --- where play goes ---
    // What follows the level's completion animation.
    virtual void AfterCompletionAnimation() const = 0;
    // What the win popup's next button does.
    virtual void NextAfterWin() const = 0;
    // The scene that leaving the level leads to (the back question's "yes").
    virtual std::string LeaveDestination() const = 0;

    // --- what the screen shows ---
    // The title reads "win_pop_sub_01" and the arcade level number instead
    // of the level's theme.
    virtual bool TitleShowsArcadeLevel() const { return false; }
    // The win popup's subtitle names the level by its title ("March 7
    // complete!") instead of a classic level number.
    virtual bool WinSubtitleShowsLevelTitle() const { return false; }
    // The level number is the category's (its level index + 1) instead of
    // the player's completed classic levels.
    virtual bool NumberShowsCategoryLevel() const { return false; }
    // A resumed level's bars are redrawn in the local player's colour instead
    // of the colours recorded for them.
    virtual bool RestoresBarsInPlayerColour() const { return false; }
    // The scene is a match against the bot: closing the match's entry popup
    // there leaves for home instead of only closing it.
    virtual bool PlaysMatch() const { return false; }

    // --- analytics ---
    // The "game_mode" of the levels this scene reports completed.
    virtual std::string AnalyticsGameMode() const { return "Normal"; }
    // The level number the scene's events carry, read when the scene starts:
    // the player's completed classic levels unless the mode counts otherwise.
    virtual int AnalyticsLevelNumber() const;

    // --- the service questions ---
    // The reminder question is asked here the first time (later days ask it anywhere).
    virtual bool AsksAboutRemindersFirst() const { return false; }
    // The rating question shows once at most here, not at every level start.
    virtual bool AsksForRatingOnce() const { return false; }

    // --- advertising ---
    // Completed levels between interstitials (and before the first notice).
    virtual int LevelsBeforeInterstitial() const { return 2; }

    // The win popup, opened the way every ending opens it: pushed in over
    // 0.8 s, not closed by a tap on the dimmed panel.
    static void OpenWinPopup();

protected:
    // Matches the player has finished ("MULTIPLAYER_MATCHPLAYED").
    static int MatchesPlayed();
    // The next button's scene change: a 2 s fade through white.
    static void FadeToNextScene(const std::string& scene);
};
