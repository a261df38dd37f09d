#pragma once
// Keys of the game's text table "Localisation/game-texts", grouped by screen.
// Keys marked "layout" are set on text elements of the templates; the others
// are asked for by code. Some keys keep their historical spelling
// ("alredy", "livello"): they are the table's keys, not prose.
//
// Placeholders the showing code fills in after the look-up:
//   "{coin}" in UNLOCK_CATEGORY_POP_DESC, "{liv}" in HOME_CATEGORY_GEN_POPUP_DESC,
//   "{url}" in SHARE_MESSAGE.
#include <array>

namespace LocalisationKeys {

// Level screens (classic, category, arcade, match).
namespace Gameplay {
inline constexpr const char* MESSAGE_POP_WORD_ALREDY_FOUND = "message_pop_word_alredy_found";
inline constexpr const char* QUIT_POP_TITLE = "quit_pop_title";
inline constexpr const char* QUIT_POP_CONTENT = "quit_pop_content";
// The leave-the-level popup labels its confirm button (stay) with GEN_UNDO_BUTTON
// and its undo button (leave) with GEN_CONFIRM_BUTTON.
inline constexpr const char* GEN_CONFIRM_BUTTON = "gen_confirm_button";
inline constexpr const char* GEN_UNDO_BUTTON = "gen_undo_button";
}  // namespace Gameplay

// Praise over the grid: two in a row (01-03), three in a row (04), long word (05, 06).
namespace Compliments {
inline constexpr const char* COMP_COMBO_01 = "comp_combo_01";
inline constexpr const char* COMP_COMBO_02 = "comp_combo_02";
inline constexpr const char* COMP_COMBO_03 = "comp_combo_03";
inline constexpr const char* COMP_COMBO_04 = "comp_combo_04";
inline constexpr const char* COMP_COMBO_05 = "comp_combo_05";
inline constexpr const char* COMP_COMBO_06 = "comp_combo_06";
}  // namespace Compliments

// Hidden-words explanations and reward popup.
namespace HiddenWords {
inline constexpr const char* HIDDEN_WORD_POP_INFO_TITLE = "hidden_word_pop_info_title";
inline constexpr const char* HIDDEN_WORD_POP_INFO_DESC = "hidden_word_pop_info_desc";
inline constexpr const char* HIDDEN_WORD_POP_GEN_TITLE = "hidden_word_pop_gen_title";
inline constexpr const char* HIDDEN_WORD_POP_GEN_DESC = "hidden_word_pop_gen_desc";
inline constexpr const char* CONTINUE_LABEL = "continue_label";
inline constexpr const char* WIN_POP_GET_BUTTON = "win_pop_get_button";
inline constexpr const char* HIDDEN_WORD_POP_TITLE = "hidden_word_pop_title";  // layout
}  // namespace HiddenWords

// Win popup. Subtitle: "<01> N <02>" after a level, " N <03> <04>" after an arcade
// run; "<01> N" is also the arcade level title.
namespace Win {
inline constexpr const char* WIN_POP_SUB_01 = "win_pop_sub_01";
inline constexpr const char* WIN_POP_SUB_02 = "win_pop_sub_02";
inline constexpr const char* WIN_POP_SUB_03 = "win_pop_sub_03";
inline constexpr const char* WIN_POP_SUB_04 = "win_pop_sub_04";
inline constexpr const char* CATEGORY_COMPLETED_TITLE = "category_completed_title";
inline constexpr const char* CATEGORY_COMPLETED_DESC = "category_completed_desc";
inline constexpr const char* WIN_POP_TITLE = "win_pop_title";                    // layout
inline constexpr const char* WIN_POP_NEXT_BUTTON = "win_pop_next_button";        // layout
inline constexpr const char* WIN_POP_DOUBLE_STARS = "win_pop_double_stars";      // layout
inline constexpr const char* WIN_POP_DOUBLE_COINS = "win_pop_double_coins";      // layout
inline constexpr const char* WIN_POP_GIFT_TITLE = "win_pop_gift_title";          // layout
inline constexpr const char* WIN_POP_COLLECT_BUTTON = "win_pop_collect_button";  // layout
}  // namespace Win

// Coin and category prompts, prize popup.
namespace Prompts {
inline constexpr const char* UNLOCK_CATEGORY_POP_DESC = "unlock_category_pop_desc";  // {coin}
inline constexpr const char* POPUP_NO_COIN_TITLE = "popup_no_coin_title";
inline constexpr const char* POPUP_NO_COIN_CONTENT = "popup_no_coin_content";
inline constexpr const char* POPUP_IAP_ADS_REWARDED_TITLE = "popup_iap_ads_rewarded_title";
inline constexpr const char* POPUP_IAP_ADS_REWARDED_CONTENT = "popup_iap_ads_rewarded_content";
inline constexpr const char* UNLOCK_CATEGORY_POP_TITLE = "unlock_category_pop_title";    // layout
inline constexpr const char* UNLOCK_CATEGORY_POP_CANCEL = "unlock_category_pop_cancel";  // layout
inline constexpr const char* NO_MONEY_POP_TITLE = "no_money_pop_title";                  // layout
inline constexpr const char* NO_MONEY_POP_DESC = "no_money_pop_desc";                    // layout
inline constexpr const char* GET_REWARD_POP_TITLE = "get_reward_pop_title";              // layout
inline constexpr const char* GET_REWARD_POP_COLLECT = "get_reward_pop_collect";          // layout
}  // namespace Prompts

// Arcade run and its tutorial (all layout).
namespace Arcade {
inline constexpr const char* ARCADE_GAME_OVER_TITLE = "arcade_game_over_title";
inline constexpr const char* ARCADE_GAME_OVER_DESC = "arcade_game_over_desc";
inline constexpr const char* ARCADE_GAME_OVER_CONTINUE = "arcade_game_over_continue";
inline constexpr const char* ARCADE_GAME_OVER_GIVE_UP = "arcade_game_over_give_up";
inline constexpr const char* TUTORIAL_HINT = "tutorial_hint";
}  // namespace Arcade

// Match: entry, nickname, matchmaking, scene and result.
namespace Match {
inline constexpr const char* MULTI_POP_PLAY_TEXT = "multi_pop_play_text";
inline constexpr const char* MULTI_POP_PLAY_TEXT_LOSE = "multi_pop_play_text_lose";
inline constexpr const char* MULTI_SCENE_YOU = "multi_scene_you";
inline constexpr const char* POPUP_NICKNAME_NAME_TOO_LONG = "popup_nickname_name_too_long";
inline constexpr const char* POPUP_NICKNAME_NAME_EMPTY = "popup_nickname_name_empty";
inline constexpr const char* MULTI_POP_PLAY_TITLE = "multi_pop_play_title";            // layout
inline constexpr const char* NICKNAME_POP_TITLE = "nickname_pop_title";                // layout
inline constexpr const char* NICKNAME_POP_PLACEHOLDER = "nickname_pop_placeholder";    // layout
inline constexpr const char* MATCHMAKING_POP_SEARCHING = "matchmaking_pop_searching";  // layout
inline constexpr const char* MATCHMAKING_POP_FOUND = "matchmaking_pop_found";          // layout
inline constexpr const char* MULTI_VICTORY_TITLE = "multi_victory_title";              // layout
inline constexpr const char* MULTI_VICTORY_DOUBLE = "multi_victory_double";            // layout
inline constexpr const char* MULTI_VICTORY_COLLECT = "multi_victory_collect";          // layout
}  // namespace Match

// Wheel of luck popup.
namespace Wheel {
inline constexpr const char* WHEEL_OF_LUCK_TITLE = "wheel_of_luck_title";
inline constexpr const char* WHEEL_OF_LUCK_SPIN = "wheel_of_luck_spin";
inline constexpr const char* WHEEL_OF_LUCK_CLOSE = "wheel_of_luck_close";
}  // namespace Wheel

// Home screen, its locked-mode popup and quit popup, the category list.
namespace Home {
inline constexpr const char* HOME_LIVELLO = "home_livello";
inline constexpr const char* HOME_RECORD = "home_record";
inline constexpr const char* HOME_CATEGORY_GEN_POPUP_TITLE = "home_category_gen_popup_title";
inline constexpr const char* HOME_CATEGORY_GEN_POPUP_DESC = "home_category_gen_popup_desc";  // {liv}
inline constexpr const char* HOME_CLASSIC_GEN_POPUP_DESC = "home_classic_gen_popup_desc";
inline constexpr const char* POPUP_QUIT_TITLE = "popup_quit_title";
inline constexpr const char* POPUP_QUIT_DESCRIPTION = "popup_quit_description";
inline constexpr const char* HOME_ARCADE_BUTTON = "home_arcade_button";          // layout
inline constexpr const char* HOME_CLASSIC_BUTTON = "home_classic_button";        // layout
inline constexpr const char* HOME_MATCH_BUTTON = "home_match_button";            // layout
inline constexpr const char* HOME_CATEGORIES_BUTTON = "home_categories_button";  // layout
inline constexpr const char* HOME_CALENDAR_BUTTON = "home_calendar_button";      // layout
inline constexpr const char* HOME_NEW_BADGE = "home_new_badge";                  // layout
inline constexpr const char* CATEGORY_SCENE_TITLE = "category_scene_title";      // layout
inline constexpr const char* HOME_TAGLINE = "home_tagline";                      // layout
}  // namespace Home

// Calendar screen (layout).
namespace Calendar {
inline constexpr const char* CALENDAR_TITLE = "calendar_title";
inline constexpr const char* CALENDAR_GIFT_BAR_TITLE = "calendar_gift_bar_title";
}  // namespace Calendar

// Reminder notification.
namespace Notifications {
inline constexpr const char* NOTIFICATION_TITLE = "notification_title";
inline constexpr const char* NOTIFICATION_DESC = "notification_desc";
}  // namespace Notifications

// Saving: a write that failed (the device is full).
namespace Storage {
inline constexpr const char* SAVE_FAILED_MESSAGE = "save_failed_message";
}  // namespace Storage

// Sharing the game.
namespace Share {
inline constexpr const char* SHARE_TITLE = "share_title";
inline constexpr const char* SHARE_MESSAGE = "share_message";  // {url}
}  // namespace Share

// Every key above, for checks over the shipped table.
inline constexpr std::array ALL{
    Gameplay::MESSAGE_POP_WORD_ALREDY_FOUND, Gameplay::QUIT_POP_TITLE, Gameplay::QUIT_POP_CONTENT,
    Gameplay::GEN_CONFIRM_BUTTON, Gameplay::GEN_UNDO_BUTTON,

    Storage::SAVE_FAILED_MESSAGE,

    Compliments::COMP_COMBO_01, Compliments::COMP_COMBO_02, Compliments::COMP_COMBO_03,
    Compliments::COMP_COMBO_04, Compliments::COMP_COMBO_05, Compliments::COMP_COMBO_06,

    HiddenWords::HIDDEN_WORD_POP_INFO_TITLE, HiddenWords::HIDDEN_WORD_POP_INFO_DESC,
    HiddenWords::HIDDEN_WORD_POP_GEN_TITLE, HiddenWords::HIDDEN_WORD_POP_GEN_DESC, HiddenWords::CONTINUE_LABEL,
    HiddenWords::WIN_POP_GET_BUTTON, HiddenWords::HIDDEN_WORD_POP_TITLE,

    Win::WIN_POP_SUB_01, Win::WIN_POP_SUB_02, Win::WIN_POP_SUB_03, Win::WIN_POP_SUB_04,
    Win::CATEGORY_COMPLETED_TITLE, Win::CATEGORY_COMPLETED_DESC, Win::WIN_POP_TITLE, Win::WIN_POP_NEXT_BUTTON,
    Win::WIN_POP_DOUBLE_STARS, Win::WIN_POP_DOUBLE_COINS, Win::WIN_POP_GIFT_TITLE, Win::WIN_POP_COLLECT_BUTTON,

    Prompts::UNLOCK_CATEGORY_POP_DESC, Prompts::POPUP_NO_COIN_TITLE, Prompts::POPUP_NO_COIN_CONTENT,
    Prompts::POPUP_IAP_ADS_REWARDED_TITLE, Prompts::POPUP_IAP_ADS_REWARDED_CONTENT,
    Prompts::UNLOCK_CATEGORY_POP_TITLE, Prompts::UNLOCK_CATEGORY_POP_CANCEL, Prompts::NO_MONEY_POP_TITLE,
    Prompts::NO_MONEY_POP_DESC, Prompts::GET_REWARD_POP_TITLE, Prompts::GET_REWARD_POP_COLLECT,

    Arcade::ARCADE_GAME_OVER_TITLE, Arcade::ARCADE_GAME_OVER_DESC, Arcade::ARCADE_GAME_OVER_CONTINUE,
    Arcade::ARCADE_GAME_OVER_GIVE_UP, Arcade::TUTORIAL_HINT,

    Match::MULTI_POP_PLAY_TEXT, Match::MULTI_POP_PLAY_TEXT_LOSE, Match::MULTI_SCENE_YOU,
    Match::POPUP_NICKNAME_NAME_TOO_LONG, Match::POPUP_NICKNAME_NAME_EMPTY, Match::MULTI_POP_PLAY_TITLE,
    Match::NICKNAME_POP_TITLE, Match::NICKNAME_POP_PLACEHOLDER, Match::MATCHMAKING_POP_SEARCHING,
    Match::MATCHMAKING_POP_FOUND, Match::MULTI_VICTORY_TITLE, Match::MULTI_VICTORY_DOUBLE,
    Match::MULTI_VICTORY_COLLECT,

    Wheel::WHEEL_OF_LUCK_TITLE, Wheel::WHEEL_OF_LUCK_SPIN, Wheel::WHEEL_OF_LUCK_CLOSE,

    Home::HOME_LIVELLO, Home::HOME_RECORD, Home::HOME_CATEGORY_GEN_POPUP_TITLE, Home::HOME_CATEGORY_GEN_POPUP_DESC,
    Home::HOME_CLASSIC_GEN_POPUP_DESC, Home::POPUP_QUIT_TITLE, Home::POPUP_QUIT_DESCRIPTION,
    Home::HOME_ARCADE_BUTTON, Home::HOME_CLASSIC_BUTTON, Home::HOME_MATCH_BUTTON, Home::HOME_CATEGORIES_BUTTON,
    Home::HOME_CALENDAR_BUTTON, Home::HOME_NEW_BADGE, Home::CATEGORY_SCENE_TITLE, Home::HOME_TAGLINE,

    Calendar::CALENDAR_TITLE, Calendar::CALENDAR_GIFT_BAR_TITLE,

    Notifications::NOTIFICATION_TITLE, Notifications::NOTIFICATION_DESC,

    Share::SHARE_TITLE, Share::SHARE_MESSAGE,
};

}  // namespace LocalisationKeys
