#pragma once
// The two questions the back key asks, opened in place with no animation and
// not closed by the dimming panel:
// - leaving a level, "PopupBackHome": its confirm button (labelled
//   "gen_undo_button", No) stays, its undo button ("gen_confirm_button",
//   Yes) leaves;
// - leaving the game from the home screen, "PopupQuit".
// Both show their close button and do not close themselves on an answer.
// Null (logged) when "PopupGeneric" does not open as a question.
class PopupGeneric;

class BackQuestions {
public:
    BackQuestions() = delete;

    static PopupGeneric* OpenLeaveLevelQuestion();
    static PopupGeneric* OpenQuitQuestion();
};
