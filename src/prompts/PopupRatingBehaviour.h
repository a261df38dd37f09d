#pragma once
// "PopupRating": would the player rate the game? Confirm plays a ding and reports.
#include "prompts/AnswerPopup.h"

class PopupRatingBehaviour final : public AnswerPopup {
public:
    static constexpr const char* kTag = "PopupRating";
    void OnConfirmTapped() override;

protected:
    const char* Tag() const override { return kTag; }
};
