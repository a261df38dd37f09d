#pragma once
// Keys of the preferences store. Flags hold 1 (on) or 0 (off) and are on only
// when they hold exactly 1; an absent key reads as 0 or "". The day clock's
// keys are TimeManagement's; the settings' and notifications' keys are their
// owners'.
class ConstantsPlayerPrefs {
public:
    ConstantsPlayerPrefs() = delete;

    static constexpr const char* FIRST_STARTUP = "FirstStart";                          // integer, 0 = first launch
    static constexpr const char* TUTORIAL_COMPLETED = "TutorialCompleted";              // integer
    static constexpr const char* HIDDEN_WORD_MODE_DISCOVERED = "HiddenWordDiscovered";  // integer
    static constexpr const char* FIRST_INTERSTITIAL_SHOWED = "FirstInterstitialShowed";
    static constexpr const char* NUMBER_OF_LEVEL_PASSED = "NumOfLevelPassed";  // integer
    static constexpr const char* CATEGORY_SCENE_OPENE = "categoryButtonCliccked";
    static constexpr const char* PRIVACY_POLICY_SEEN = "PrivacySeen";
    static constexpr const char* RATING_CLCIKED = "RatingClicked";
    static constexpr const char* COMPLETED_ARCADE_FOR_THE_FIRST_TIME = "CompletedArcadeForTheFirstTime";
    static constexpr const char* IS_FIRST_TIME_ARCADE_MODE = "IS_FIRST_TIME_ARCADE_MODE";
    static constexpr const char* PLAYED_ARCADE_MODE = "PlayerPlayedArcadeMode";
    static constexpr const char* USER_NICKNAME = "UserNickname";                       // string
    static constexpr const char* BOT_NAME = "BotName";                                 // string
    static constexpr const char* MILTIPLAYER_LOSS_IN_A_RAW = "MiltiplayerLossInARaw";  // integer
    static constexpr const char* MULTIPLAYER_MATCH_PLAYED = "MULTIPLAYER_MATCHPLAYED";  // integer
    static constexpr const char* MULTIPLAYER_GAME_MODE_OPEN = "Miltyplay_GAME_MODE_OPEN";
    static constexpr const char* SHOWED_NOTIFICATION_POPUP_FIRST_TIME = "firstPopNotification";
    static constexpr const char* CANT_SHOW_NOTIFICATION = "can_show_notification";
    static constexpr const char* SWITCH_VIBRATION = "switchVibration";
    static constexpr const char* SHOWED_RATING_ON_ARCADE_MODE = "showedRatingOnArcadeMode";
};
