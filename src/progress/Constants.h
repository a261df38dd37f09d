/*
 * Gathers the strings by which scenes, popups, tags, save files and built-in resources are looked
 * up, so that each spelling is written in one place. All of it is fixed at compile time: there is
 * no state, no start-up step and no order of calls. A change to a value changes what is looked up,
 * so the scene, file or asset of that name has to change with it. Save-file names and resource
 * paths are separate sets: the first are written during play, the second are what a new record
 * starts from.
 */
#pragma once
// Names the game refers to by value: scenes, popups and their tags, the save
// files, the resources of the shared records and level folders.
#include "locale/LocalisationKeys.h"

// The values are plain character pointers, so == between two of them compares addresses. Compare
// the contents instead, for example through std::string_view.
class Constants {
public:
    // There is nothing to construct. Static constexpr members are implicitly inline, so the header
    // can be included anywhere without a definition in a .cpp file.
    Constants() = delete;

    // Scenes.
    static constexpr const char* HOME_SCENE = "HomeScene";
    static constexpr const char* GAME_SCENE = "GameScene";
    static constexpr const char* TUTORIAL_SCENE = "TutorialScene";
    static constexpr const char* GAME_CATEGORY_SCENE = "GameCategoryScene";
    static constexpr const char* CATEGORY_SCENE = "CategoryScene";
    // The value does not follow the constant's name: the scene is looked up as "GameArcadeScene",
    // not "ArcadeScene".
    static constexpr const char* ARCADE_SCENE = "GameArcadeScene";
    static constexpr const char* MULTIPLAYER_SCENE = "MultiplayerScene";
    static constexpr const char* CALENDAR_SCENE = "CalendarScene";
    static constexpr const char* DAILY_PUZZLE_SCENE = "DailyPuzzleScene";

    // Popups opened by name (the popup manager takes them typed: GamePopups,
    // and PopupConstants for the generic two).
    static constexpr const char* POPUP_WIN = "PopupVictory";
    static constexpr const char* POPUP_GENERIC = "PopupGeneric";
    static constexpr const char* POPUP_GENERIC_SINGLE_BUTTON = "PopupGenericSingleButton";
    static constexpr const char* POPUP_HIDDEN_WORD = "PopupHiddenWords";
    static constexpr const char* POPUP_UNLOCK_CATEGORY = "PopupUnlockCategory";
    static constexpr const char* POPUP_NO_MONEY = "PopupNoMoney";
    static constexpr const char* POPUP_ARCADE_MODE_GAME_OVER = "PopupArcadeGameOver";
    static constexpr const char* POPUP_MULTIPLAYER_PAY = "PopupPlayMultiplayer";
    static constexpr const char* POPUP_NICKNAME = "PopupNickname";
    static constexpr const char* POPUP_MATCHMAKING = "PopupMatchMaking";
    static constexpr const char* POPUP_VICTORY_MULTI = "PopupMultiplayerVictory";
    static constexpr const char* POPUP_GET_REWARD = "PopupGetReward";
    // This value ends in "Popup" where the other popup names begin with it, so a test on the
    // prefix would miss it.
    static constexpr const char* POPUP_WHEEL_OF_LUCK = "WheelOfLuckPopup";

    // Tags that tell the generic popups apart when their buttons report back.
    static constexpr const char* POPUP_BACK_HOME_TAG = "PopupBackHome";
    static constexpr const char* POPUP_NO_MONEY_FOR_HINT_TAG = "PopupNoMoneyForHint";
    static constexpr const char* POPUP_QUIT_TAG = "PopupQuit";
    static constexpr const char* POPUP_INFO_HIDDEN_WORDS = "InfoIddenWords";
    // Begins with the whole of the previous tag, so the two can only be told apart by comparing
    // full strings; a prefix test for "InfoIddenWords" would accept this one too.
    static constexpr const char* POPUP_INFO_HIDDEN_WORD_FIRST_TIME_TAG = "InfoIddenWordsFirstTime";
    static constexpr const char* POPUP_HOME_CATEGORY_INFO_TAG = "HomeCatInfo";
    static constexpr const char* POPUP_CATEGORY_COMPLETED_TAG = "CategoryCompleted";
    static constexpr const char* POPUP_GENERAL_TAG = "GeneralPopup";

    // Seconds the win popup takes to slide in.
    static constexpr float WIN_POPUP_SLIDE_ANIMATION_DURATION = 0.8f;

    // Text keys the code asks for by name.
    static constexpr const char* QUIT_POP_TITLE = LocalisationKeys::Gameplay::QUIT_POP_TITLE;
    // Reuses the pointer from LocalisationKeys, as its neighbours do, so a key changed there is
    // followed here.
    static constexpr const char* QUIT_POP_CONTENT = LocalisationKeys::Gameplay::QUIT_POP_CONTENT;
    static constexpr const char* HIDDEN_WORD_POP_GEN_TITLE = LocalisationKeys::HiddenWords::HIDDEN_WORD_POP_GEN_TITLE;
    static constexpr const char* HIDDEN_WORD_POP_GEN_DESC = LocalisationKeys::HiddenWords::HIDDEN_WORD_POP_GEN_DESC;

    // Save files in the data folder.
    static constexpr const char* GAME_DATA_FILE_NAME = "gamedata.json";
    // Kept apart from the player record, so saving the level in play does not rewrite the coins
    // and rewards.
    static constexpr const char* LEVEL_DATA_FILE_NAME = "levelData.json";

    // Built-in resources.
    static constexpr const char* GAME_DATA_RESOURCE = "GameData/GameData";
    static constexpr const char* LEVEL_COMPLETE_STARS_PROGRESSION_DATA_RESOURCE =
        "GameData/LevelCompleteStarsProgressionData";
    static constexpr const char* GAMEPLAY_DATA_RESOURCE = "Levels/GameplayData/GameplayData";
    static constexpr const char* ARCADE_GAMEPLAY_DATA_RESOURCE = "Levels/GameplayData/ArcadeGamePlayData";
    // Written without a closing slash: a level is found at folder, slash, level name.
    static constexpr const char* LEVELS_FOLDER_EN = "Levels/Production/EN";
    static constexpr const char* LEVELS_FOLDER_IT = "Levels/Production/IT";
    static constexpr const char* CATEGORIES_FOLDER_IT = "Categories/IT";
    static constexpr const char* LEVEL_UI_CONFIGURATION_RESOURCE = "Level_configurations/LevelUIConfiguration";
    static constexpr const char* CALENDAR_GAMEPLAY_DATA_CONTAINER_RESOURCE =
        "GameData/Calendar_DailyReward/CalendarGamePlayDataContainer";
    static constexpr const char* CALENDAR_MONTH_FOLDER = "GameData/Calendar_DailyReward/Month";
    // Ends in a slash, unlike the level and category folders, so a name is appended directly.
    static constexpr const char* CALENDAR_MONTHLY_REWARDS_FOLDER = "GameData/Calendar_DailyReward/MonthlyRewards/";
    static constexpr const char* DICTIONARY_EN_RESOURCE = "Dictionaries/EnDictionary";
    static constexpr const char* DICTIONARY_IT_RESOURCE = "Dictionaries/ItaDictionary";
};
