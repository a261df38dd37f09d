#pragma once
// "PopupAppTracking": explains the tracking question that follows, where a
// platform asks one. Confirm reports.
#include "prompts/AnswerPopup.h"

class PopupAppTracking final : public AnswerPopup {
public:
    static constexpr const char* kTag = "PopupAppTracking";

protected:
    const char* Tag() const override { return kTag; }
};
