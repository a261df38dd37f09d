#pragma once
// The launch sequence: the first game code of a process, run once by the
// platform's launch hook just before the first scene loads (GameLaunch). It
// readies the settings, the language and the player record for every later
// scene, starts the analytics service and puts the day saver in place.
class GameStartUpConfiguration {
public:
    GameStartUpConfiguration() = delete;

    // In order:
    // 1. first launch of the installation ("FirstStart" 0 or absent): today
    //    becomes the day clock's reference day and music is switched off;
    // 2. SetMusic();
    // 3. the language is English;
    // 4. "FirstStart" = 1 and vibration switched on again, whatever the
    //    settings stored before;
    // 5. the player record from its resource, with "gamedata.json" over it;
    // 6. analytics initialised, without environment name or callbacks (its
    //    own start-up runs when its component starts);
    // 7. the day saver (CurrentDaySaver) put in place, so the reference day
    //    moves on with every pause, loss of focus and quit.
    // Called by the launch hook only.
    static void GameStartUpInitialization();

    // Plays the game music when music is switched on and nothing is playing yet.
    static void SetMusic();
};
