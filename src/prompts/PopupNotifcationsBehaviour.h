#pragma once
// "PopupPushN": may the game send a daily reminder? Confirm plays the close
// sound and reports; undo reports without a sound.
#include "prompts/AnswerPopup.h"

class PopupNotifcationsBehaviour final : public AnswerPopup {
public:
    static constexpr const char* kTag = "PopupPushN";
    void OnConfirmTapped() override;

protected:
    const char* Tag() const override { return kTag; }
};
